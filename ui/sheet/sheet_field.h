#pragma once

#include "ui/sheet/entry_field.h"

namespace panuvo {

// An editable field of the worksheet. It leaves the undo and redo keys to
// the main window, which undoes the field's own typing first, as any line
// edit would, and the whole sheet once the field has none left.
class SheetField : public EntryField {
public:
    using EntryField::EntryField;

protected:
    bool event(QEvent* event) override;
};

} // namespace panuvo
