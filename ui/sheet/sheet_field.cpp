#include "ui/sheet/sheet_field.h"

#include <QKeyEvent>

namespace panuvo {

// A line edit claims the undo and redo keys before any shortcut sees them,
// even with nothing to undo; left unclaimed, they reach the window's own.
bool SheetField::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
            event->ignore();
            return true;
        }
    }
    return EntryField::event(event);
}

} // namespace panuvo
