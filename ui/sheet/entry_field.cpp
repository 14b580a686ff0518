#include "ui/sheet/entry_field.h"

#include "numbers/numbers.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace panuvo {

namespace {

bool is_command_key(const QKeyEvent* event) {
    const Qt::KeyboardModifiers held =
        event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
    const bool alt_gr = held == (Qt::AltModifier | Qt::ControlModifier);
    return held && !alt_gr;
}

} // namespace

void EntryField::keyPressEvent(QKeyEvent* event) {
    if (!is_command_key(event) || event->text().isEmpty()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The field's own commands (Ctrl+A, Ctrl+Z, Alt+Backspace ...) are known
    // by their keys; without its text, the rest of the key types nothing.
    QKeyEvent command(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                      event->nativeVirtualKey(), event->nativeModifiers(), QString(),
                      event->isAutoRepeat(), event->count());
    QLineEdit::keyPressEvent(&command);
    event->setAccepted(command.isAccepted());
}

void EntryField::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    plain_click_ = event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier;
}

// On release: selected at the press, the "0" would lose its selection to
// the least move of the mouse before the button is let go. Any text that
// reads as zero ("0.0" after a rescale, "0.00", "0,0") is replaced by the
// first key, so that 250 typed into it counts 250 and not 0.025.
void EntryField::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (plain_click_ && event->button() == Qt::LeftButton && read_number(text()) == 0.0)
        selectAll();
    plain_click_ = false;
}

} // namespace panuvo
