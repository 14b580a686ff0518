#pragma once

#include "ui/sheet/worksheet_layout.h"
#include "worksheet/sheet_model.h"

#include <QPointer>
#include <QTableView>
#include <functional>

class QLineEdit;

namespace panuvo {

// The worksheet as the baker sees it: a table without grid or headers,
// drawn from the model for the rows in view only, with a line edit open on
// the one field being edited.
//
// Tab and Shift+Tab walk the fields that take typing in row order and
// then leave the sheet for the controls around it; the sheet takes the focus
// by Tab only, and a click into a field edits it. A field that takes no
// typing (the locked sheet) takes no key, no click and no focus.
class SheetView : public QTableView {
public:
    SheetView(SheetModel* model, QWidget* parent);

    SheetModel* sheet() const { return sheet_; }
    const WorksheetMeasures& measures() const { return measures_; }
    // The column widths and the row height that follow from `measures`.
    void set_measures(const WorksheetMeasures& measures);
    // Every row, without a scroll bar.
    QSize content_size() const;

    // Scrolls the field into view and edits it, with the focus; its text
    // selected when `select_all`, as a Tab selects it.
    void open_field(const QModelIndex& index, bool select_all);
    // The line edit of the field being edited, or null.
    QLineEdit* editor() const;

    // Run on Return in an amount field.
    std::function<void()> amount_entered;

protected:
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void dataChanged(const QModelIndex& top_left, const QModelIndex& bottom_right,
                     const QList<int>& roles = {}) override;
    void keyboardSearch(const QString& search) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The next field that takes typing after `from` (before it when not
    // `forward`), or from the top (bottom) when `from` is none.
    QModelIndex next_field(const QModelIndex& from, bool forward) const;
    bool takes_typing(const QModelIndex& index) const;
    void forward_mouse(QMouseEvent* event);

    SheetModel* sheet_;
    WorksheetMeasures measures_;
    QPointer<QWidget> mouse_target_; // the editor a click began in
    bool closing_ = false;
};

} // namespace panuvo
