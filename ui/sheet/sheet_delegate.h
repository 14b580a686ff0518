#pragma once

#include "worksheet/sheet_model.h"

#include <QPointer>
#include <QStyledItemDelegate>
#include <array>

namespace panuvo {

class SheetField;
class SheetView;

// Draws the sheet's cells as the window's widgets look, from the model:
// a label, or a line edit's frame with its text, tinted when marked, and
// opens a real line edit (a SheetField, with the fields' key rules) on the
// one field being edited. What is typed reaches the model at each key.
class SheetDelegate : public QStyledItemDelegate {
public:
    explicit SheetDelegate(SheetView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    // Where a field stands in its cell: an amount centred, a name at the left,
    // each as wide as the window's line edits of its kind.
    QRect field_rect(const QRect& cell, Field field) const;

protected:
    // Return in an amount calculates and keeps the field open; Escape leaves
    // it as it is; a window losing the focus or a context menu keeps it open.
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void paint_field(QPainter* painter, const QStyleOptionViewItem& option,
                     const QModelIndex& index, Field field) const;

    SheetView* view_;
    mutable std::array<QPointer<SheetField>, 2> editors_;
    mutable std::size_t next_editor_ = 0;
};

} // namespace panuvo
