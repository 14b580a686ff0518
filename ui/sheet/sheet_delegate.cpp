/*
 * Paints the sheet's cells from the model and lends a real line edit to the field being edited.
 * The view asks for an editor, places it and fills it; each key typed then emits commitData, on
 * which the view has the text written to the model. The model's change comes back to the editor,
 * where an equal text is not set again. One calculation of the field's rectangle serves both the
 * painting and the editor, so a field does not move when it opens.
 */
#include "ui/sheet/sheet_delegate.h"

#include "ui/layout_helpers.h"
#include "ui/sheet/field_mark.h"
#include "ui/sheet/sheet_field.h"
#include "ui/sheet/sheet_view.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFrame>

namespace panuvo {

namespace {

constexpr int TEXT_MARGIN = 2; // px, a line edit's own on each side of its text

const SheetModel& sheet_of(const QModelIndex& index) {
    // Holds only for a valid index of the SheetModel itself: an invalid one has no model, and one
    // from a proxy would be cast wrongly.
    return *static_cast<const SheetModel*>(index.model());
}

} // namespace

SheetDelegate::SheetDelegate(SheetView* view) : QStyledItemDelegate(view), view_(view) {}

QRect SheetDelegate::field_rect(const QRect& cell, Field field) const {
    const WorksheetMeasures& m = view_->measures();
    const int width = field == Field::amount ? m.amount_width : m.extra_name_width;
    // An amount 60 px wide in a cell 100 px wide starts 20 px in; a name starts at the cell's left
    // edge. The width does not depend on the cell.
    const int x = field == Field::amount ? cell.x() + (cell.width() - width) / 2 : cell.x();
    return {x, cell.y() + (cell.height() - m.field_height) / 2, width, m.field_height};
}

void SheetDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
    if (const std::optional<Field> field = sheet_of(index).field_at(index)) {
        paint_field(painter, option, index, *field);
        return;
    }
    // A label is never disabled: locking disables the fields only.
    const QPalette::ColorGroup group =
        option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    painter->setPen(option.palette.color(group, QPalette::WindowText));
    painter->setFont(option.font);
    painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      index.data().toString());
}

void SheetDelegate::paint_field(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index, Field field) const {
    // Disabled comes before the window's state, so a locked field looks locked in an active window
    // too.
    const bool enabled = index.flags() & Qt::ItemIsEnabled;
    const QPalette::ColorGroup group = !enabled                              ? QPalette::Disabled
                                       : option.state & QStyle::State_Active ? QPalette::Active
                                                                             : QPalette::Inactive;
    QStyleOptionFrame frame;
    // Copies the part that both kinds of option share, palette and direction among it. It has to
    // come first, as the rectangle and state it brings are replaced below, which keeps the cell's
    // selection and hover flags off the frame.
    frame.QStyleOption::operator=(option);
    frame.rect = field_rect(option.rect, field);
    frame.state = QStyle::State_Sunken | (enabled ? QStyle::State_Enabled : QStyle::State_None) |
                  (option.state & QStyle::State_Active);
    // A note is what marks a field. The tint is set in the active, inactive and disabled groups
    // alike, so it shows whichever group is chosen next.
    if (!index.data(SheetModel::NoteRole).toString().isEmpty())
        frame.palette = marked_palette(frame.palette);
    frame.palette.setCurrentColorGroup(group);
    const QWidget* widget = option.widget;
    QStyle* style = widget->style();
    // Set before the style is asked to draw and to measure: with a width of 0, Qt's common style
    // draws no frame and leaves no room for one.
    frame.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, widget);
    style->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, painter, widget);
    const QRect text_area = style->subElementRect(QStyle::SE_LineEditContents, &frame, widget)
                                .adjusted(TEXT_MARGIN, 0, -TEXT_MARGIN, 0);
    painter->save();
    // Cuts a long text at the field's edge; the restore below keeps the clip from the cells
    // painted next.
    painter->setClipRect(text_area);
    painter->setPen(frame.palette.color(group, QPalette::Text));
    painter->setFont(option.font);
    painter->drawText(text_area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      index.data().toString());
    painter->restore();
}

// Two line edits serve every field in turn, each kept when its field
// closes: a screen reader hears the focus move from one to the other, where
// a line edit made for each field and deleted after it reached the screen
// reader as an object already gone.
QWidget* SheetDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                     const QModelIndex& index) const {
    // The two places alternate, so fields opened in turn get 0, 1, 0, and the next field's editor
    // is not the one just being left. A place is refilled if its line edit was destroyed or
    // belongs to another parent.
    QPointer<SheetField>& kept = editors_[next_editor_];
    next_editor_ = 1 - next_editor_;
    if (!kept || kept->parentWidget() != parent) {
        kept = new SheetField(parent);
        auto* self = const_cast<SheetDelegate*>(this);
        SheetField* editor = kept;
        // Connected only when the line edit is made, so a reused one does not commit twice for a
        // key. textEdited reports the user's changes and not setText, so filling the editor does
        // not write back to the model.
        connect(editor, &QLineEdit::textEdited, self,
                [self, editor] { emit self->commitData(editor); });
    }
    // Set at each opening, since the line edit may last have served a field of the other kind.
    kept->setFixedWidth(
        field_rect({}, sheet_of(index).field_at(index).value_or(Field::amount)).width());
    return kept;
}

void SheetDelegate::destroyEditor(QWidget* editor, const QModelIndex&) const {
    // The base class would delete the editor here; hidden, it stays ready for createEditor.
    editor->hide();
}

// Only what differs: a new text would end the field's own undo and move its
// cursor, and the model tells each key typed back to its editor.
void SheetDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* edit = static_cast<QLineEdit*>(editor);
    const QString text = index.data().toString();
    if (edit->text() != text)
        edit->setText(text);
    edit->setAccessibleName(index.data(Qt::AccessibleTextRole).toString());
    const QString note = index.data(SheetModel::NoteRole).toString();
    // The tooltip doubles as the record of the last note shown. When a reused editor goes from a
    // marked field to an unmarked one, the texts differ, so the description is emptied and the
    // default palette removes the tint.
    if (edit->toolTip() != note) {
        edit->setToolTip(note);
        edit->setAccessibleDescription(note);
        edit->setPalette(note.isEmpty() ? QPalette() : marked_palette(view_->palette()));
    }
}

void SheetDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                 const QModelIndex& index) const {
    model->setData(index, static_cast<QLineEdit*>(editor)->text());
}

void SheetDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
    editor->setGeometry(
        field_rect(option.rect, sheet_of(index).field_at(index).value_or(Field::amount)));
}

bool SheetDelegate::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The base class would commit and close the editor on Return and close it on Escape.
        // Returning false without calling it keeps the field open and lets the key go on to the
        // line edit.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const QModelIndex current = view_->currentIndex();
            if (current.isValid() && sheet_of(current).field_at(current) == Field::amount &&
                view_->amount_entered)
                view_->amount_entered();
            return false;
        }
        if (key == Qt::Key_Escape)
            return false;
    }
    if (event->type() == QEvent::FocusOut) {
        // For these two reasons the base class, which closes an editor that loses the focus, is
        // not asked. Other losses, as by Tab or a click elsewhere, reach it below.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace panuvo
