#pragma once

class QLineEdit;

namespace panuvo {

// Turns the background of `field` towards red, or back to its parent's.
void set_warning_tint(QLineEdit* field, bool tinted);

} // namespace panuvo
