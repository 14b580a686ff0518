#pragma once

#include <QComboBox>
#include <QLineEdit>

namespace panuvo {

// A text field that shows a result: it can be read and selected, never
// typed into.
class ReadOnlyDisplay : public QLineEdit {
public:
    explicit ReadOnlyDisplay(QWidget* parent);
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
// are: a top-level window of its own as a frame, a timed notice as an alert,
// an announcement (ui/accessible_announcement.h) as a notification, every
// line edit as text read whole (ui/accessible_line_edit.h) and the
// drop-down list above.
// Installing it again does nothing.
void install_accessible_widgets();

} // namespace panuvo
