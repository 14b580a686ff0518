#pragma once

#include <QLineEdit>

namespace panuvo {

// An editable field of the worksheet. It leaves the undo and redo keys to
// the main window, which undoes the field's own typing first, as any line
// edit would, and the whole sheet once the field has none left.
class SheetField : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    bool event(QEvent* event) override;
};

} // namespace panuvo
