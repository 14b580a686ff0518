#pragma once

#include <QLineEdit>

namespace panuvo {

// A field the baker types an amount or a name into.
// - A key held with Alt, Ctrl or Meta is a command, never text: Alt+C with
//   no shortcut behind it types no "c". Ctrl+Alt together is how AltGr
//   arrives on some systems, so what it types still arrives; on X11 AltGr
//   comes with no command modifier at all.
// - A click into a field whose text reads as zero selects it, as Tab does,
//   so that typing 1000 gives "1000".
class EntryField : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool plain_click_ = false;
};

} // namespace panuvo
