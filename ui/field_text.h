#pragma once

#include <QLineEdit>

namespace panuvo {

// Writes `text` into `field` only when it differs: every write lays out and
// repaints the field, and at 2,000 rows those repaints are what the user
// waits for.
inline void set_field_text(QLineEdit* field, const QString& text) {
    if (field->text() != text)
        field->setText(text);
}

} // namespace panuvo
