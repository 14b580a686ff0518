#pragma once

#include <QComboBox>
#include <QLineEdit>

namespace panuvo {

// A text field that shows a result: it can be read and selected, never
// typed into. Screen readers hear it as read-only text, where Qt's own line
// edit calls every field editable, read-only or not.
class ReadOnlyDisplay : public QLineEdit {
public:
    explicit ReadOnlyDisplay(QWidget* parent);
    // Where the character at `offset` stands on the screen.
    QRect character_rect(int offset) const;
};

// A drop-down list that screen readers name by its label (the QLabel whose
// buddy it is), where Qt on Linux names it by the entry it shows.
class LabelledComboBox : public QComboBox {
public:
    explicit LabelledComboBox(QWidget* parent);
    void hidePopup() override;

private:
    void select_current();
};

// Lets screen readers see the program's windows and widgets for what they
// are: a top-level window of its own as a frame, and the two widgets above.
// Installing it again does nothing.
void install_accessible_widgets();

} // namespace panuvo
