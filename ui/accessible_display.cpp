/*
 * Answers a screen reader's questions from the live line edit, so no text, caret or selection is
 * kept here that could go stale. A reader first gets the text interface from interface_cast, then
 * asks through it by character offset or screen point. Character geometry is worked out in
 * ReadOnlyDisplay, from the same style and font the field uses.
 */
#include "ui/accessible_display.h"

#include <QStyle>
#include <QStyleOptionFrame>

namespace panuvo {

namespace {
constexpr int TEXT_MARGIN = 2; // px: what QLineEdit leaves left of its text
}

ReadOnlyDisplay::ReadOnlyDisplay(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
}

QRect ReadOnlyDisplay::character_rect(int offset) const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    // The style's rectangle leaves out the frame but not the margins set on the field, so those
    // come off separately.
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                               .marginsRemoved(textMargins());
    const QFontMetrics metrics(font());
    const int x = contents.x() + TEXT_MARGIN + metrics.horizontalAdvance(text().left(offset));
    // Halves the spare height, rounding up: contents 21 px high and a 16 px font put the text (21
    // - 16 + 1) / 2 = 3 px down.
    const int y = contents.y() + (contents.height() - metrics.height() + 1) / 2;
    // At the end of the text mid() is empty and the width is 0.
    const int width = metrics.horizontalAdvance(text().mid(offset, 1));
    return QRect(mapToGlobal(QPoint(x, y)), QSize(width, metrics.height()));
}

AccessibleDisplay::AccessibleDisplay(ReadOnlyDisplay* display)
    : QAccessibleWidget(display, QAccessible::EditableText) {}

QAccessible::State AccessibleDisplay::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.selectableText = true;
    return state;
}

QString AccessibleDisplay::text(QAccessible::Text t) const {
    if (t == QAccessible::Value)
        return display()->text();
    return QAccessibleWidget::text(t);
}

void* AccessibleDisplay::interface_cast(QAccessible::InterfaceType type) {
    // Cast before it becomes void*: the text interface is a second base at its own address, which
    // a bare `this` would miss.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void AccessibleDisplay::selection(int index, int* start, int* end) const {
    *start = *end = 0;
    // Without a selection QLineEdit reports -1 as its start, so the zeros stand.
    if (index == 0 && display()->hasSelectedText()) {
        *start = display()->selectionStart();
        *end = display()->selectionEnd();
    }
}

int AccessibleDisplay::selectionCount() const {
    return display()->hasSelectedText() ? 1 : 0;
}

void AccessibleDisplay::addSelection(int start, int end) {
    setSelection(0, start, end);
}

void AccessibleDisplay::removeSelection(int index) {
    if (index == 0)
        display()->deselect();
}

void AccessibleDisplay::setSelection(int index, int start, int end) {
    // QLineEdit wants a length: 2 to 5 becomes start 2, length 3.
    if (index == 0)
        display()->setSelection(start, end - start);
}

int AccessibleDisplay::cursorPosition() const {
    return display()->cursorPosition();
}

void AccessibleDisplay::setCursorPosition(int position) {
    display()->setCursorPosition(position);
}

QRect AccessibleDisplay::characterRect(int offset) const {
    return display()->character_rect(offset);
}

int AccessibleDisplay::offsetAtPoint(const QPoint& point) const {
    return display()->cursorPositionAt(display()->mapFromGlobal(point));
}

void AccessibleDisplay::scrollToSubstring(int start, int) {
    // Moving the caret scrolls it into view, and also drops any selection.
    display()->setCursorPosition(start);
}

} // namespace panuvo
