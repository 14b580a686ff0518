/*
 * Answers screen readers about a QLineEdit by asking the widget itself at each call, so no text,
 * caret or selection is kept here that could go stale. Reading, counting and measuring work on the
 * displayed text, while edits work on the stored text. Deleting and inserting both end in
 * replaceText, which leaves a read-only field alone. Offsets count from 0, and a range excludes
 * its end.
 */
#include "ui/accessibility/accessible_line_edit.h"

#include <QStyle>
#include <QStyleOptionFrame>

namespace panuvo {

namespace {

constexpr int TEXT_MARGIN = 2; // px: what QLineEdit leaves left of its text

// The frame QLineEdit paints itself in, as it builds it for its style.
QRect text_area(const QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    option.state |= QStyle::State_Sunken;
    if (edit->isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    // The style takes off the frame, of width 0 for a frameless field; it does not know the
    // field's own text margins, which come off afterwards.
    return edit->style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
        .marginsRemoved(edit->textMargins());
}

} // namespace

QString language_attribute(const QWidget* widget) {
    return QStringLiteral("language:") + widget->locale().name().replace(u'_', u'-') + u';';
}

AccessibleLineEdit::AccessibleLineEdit(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {}

QAccessible::State AccessibleLineEdit::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = edit()->isReadOnly();
    state.editable = !edit()->isReadOnly();
    // Every echo mode but Normal counts, so NoEcho and PasswordEchoOnEdit are reported as
    // passwords too.
    state.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
    state.selectableText = true;
    return state;
}

QString AccessibleLineEdit::text(QAccessible::Text t) const {
    if (t == QAccessible::Value)
        return shown();
    const QString text = QAccessibleWidget::text(t);
    // The placeholder stands in only when Qt finds no description.
    if (t == QAccessible::Description && text.isEmpty())
        return edit()->placeholderText();
    return text;
}

void AccessibleLineEdit::setText(QAccessible::Text t, const QString& text) {
    if (t == QAccessible::Value && !edit()->isReadOnly())
        edit()->setText(text);
    else
        QAccessibleWidget::setText(t, text);
}

void* AccessibleLineEdit::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface && !edit()->isReadOnly())
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void AccessibleLineEdit::selection(int index, int* start, int* end) const {
    *start = *end = 0;
    if (index == 0 && edit()->hasSelectedText()) {
        *start = edit()->selectionStart();
        *end = edit()->selectionEnd();
    }
}

int AccessibleLineEdit::selectionCount() const {
    return edit()->hasSelectedText() ? 1 : 0;
}

void AccessibleLineEdit::addSelection(int start, int end) {
    // QLineEdit holds one selection, so an added one replaces the one before.
    setSelection(0, start, end);
}

void AccessibleLineEdit::removeSelection(int index) {
    if (index == 0)
        edit()->deselect();
}

void AccessibleLineEdit::setSelection(int index, int start, int end) {
    // QLineEdit wants a length: the range 1 to 3 selects two characters.
    if (index == 0)
        edit()->setSelection(start, end - start);
}

int AccessibleLineEdit::cursorPosition() const {
    return edit()->cursorPosition();
}

void AccessibleLineEdit::setCursorPosition(int position) {
    edit()->setCursorPosition(position);
}

QString AccessibleLineEdit::text(int start, int end) const {
    return shown().mid(start, end - start);
}

int AccessibleLineEdit::characterCount() const {
    return int(shown().size());
}

QRect AccessibleLineEdit::characterRect(int offset) const {
    const QRect area = text_area(edit());
    const QFontMetrics metrics(edit()->font());
    const QString text = shown();
    const int x = area.x() + TEXT_MARGIN + metrics.horizontalAdvance(text.left(offset));
    // Centres the line, an odd pixel going above it: an area 21 high and a font of 16 give (21 -
    // 16 + 1) / 2 = 3.
    const int y = area.y() + (area.height() - metrics.height() + 1) / 2;
    // Just past the last character this is 0.
    const int width = metrics.horizontalAdvance(text.mid(offset, 1));
    return QRect(edit()->mapToGlobal(QPoint(x, y)), QSize(width, metrics.height()));
}

int AccessibleLineEdit::offsetAtPoint(const QPoint& point) const {
    return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
}

void AccessibleLineEdit::scrollToSubstring(int start, int) {
    // The field scrolls to keep its caret in view, so moving the caret brings the text into sight.
    edit()->setCursorPosition(start);
}

QString AccessibleLineEdit::attributes(int, int* start, int* end) const {
    *start = 0;
    *end = characterCount();
    return language_attribute(edit());
}

void AccessibleLineEdit::deleteText(int start, int end) {
    replaceText(start, end, QString());
}

void AccessibleLineEdit::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

// Inserting is a range of length 0, deleting an empty replacement; replacing 1 to 2 of "250" by
// "7" gives "270". setText also drops the selection and the undo history and puts the caret at the
// end.
void AccessibleLineEdit::replaceText(int start, int end, const QString& text) {
    if (!edit()->isReadOnly())
        edit()->setText(edit()->text().replace(start, end - start, text));
}

} // namespace panuvo
