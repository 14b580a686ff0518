#pragma once

#include "ui/accessibility/accessible_line_edit.h"
#include "ui/accessibility/accessible_text.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace panuvo {

class SheetView;

// The worksheet to assistive technologies: the rows in view, each label a
// label and each field an editable text named by its row ("Farine T45 (g)"),
// labelled by the row's label, whose text is read from the model and set
// into it, as typing would.
void install_sheet_accessible();

// One cell of the sheet: a label, or a field with its text.
class SheetCellAccessible : public QAccessibleInterface,
                            public AccessibleReadOnlyText,
                            public QAccessibleEditableTextInterface,
                            public QAccessibleActionInterface {
public:
    SheetCellAccessible(SheetView* view, int row, int column);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QRect rect() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QString text(int start, int end) const override {
        return AccessibleReadOnlyText::text(start, end);
    }
    int cursorPosition() const override;
    // One run of the whole text, in the interface's language.
    QString attributes(int offset, int* start, int* end) const override;
    void deleteText(int start, int end) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int start, int end, const QString& text) override;

    // A field's one action gives it the focus, for its line edit.
    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

protected:
    QString read_only_text() const override;

private:
    bool is_field() const;
    QModelIndex index() const;
    QAccessibleInterface* partner() const; // the label of a field, the field of a label

    QPointer<SheetView> view_;
    int row_;
    int column_;
};

// The line edit open on the field being edited, in the sheet's place of
// that field: a child of the sheet, as the field is. A screen reader takes
// an object its parent does not list for one already gone.
class SheetEditorAccessible : public AccessibleLineEdit {
public:
    SheetEditorAccessible(QLineEdit* editor, SheetView* view);
    QAccessibleInterface* parent() const override;

private:
    QPointer<SheetView> view_;
};

// The sheet's view, whose children are the cells of the rows in view, the
// field being edited as its line edit.
class SheetAccessible : public QAccessibleWidget {
public:
    explicit SheetAccessible(SheetView* view);
    ~SheetAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    // The interface of a cell, made at its first use and kept.
    QAccessibleInterface* cell(int row, int column) const;

private:
    QList<QModelIndex> cells_in_view() const;
    // What stands for the cell: its line edit while it is edited.
    QAccessibleInterface* shown(const QModelIndex& index) const;

    mutable QHash<int, QAccessible::Id> cells_;
};

} // namespace panuvo
