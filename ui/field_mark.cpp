#include "ui/field_mark.h"

#include <QLineEdit>

namespace panuvo {

namespace {

constexpr double WARNING_SHARE = 0.35; // of red mixed into the field's background

// The theme's own background turned towards red, so that the text colour of
// the theme stays readable on it, light or dark.
QColor warning_tint(const QColor& base) {
    const auto mix = [](int from, int to) { return int(from + (to - from) * WARNING_SHARE); };
    return QColor(mix(base.red(), 255), mix(base.green(), 0), mix(base.blue(), 0));
}

} // namespace

void set_warning_tint(QLineEdit* field, bool tinted) {
    if (!tinted) {
        field->setPalette(QPalette()); // the parent's again
        return;
    }
    // The disabled look too: while a secondary window locks the main window,
    // the marks must not vanish with it.
    QPalette palette = field->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, warning_tint(palette.color(group, QPalette::Base)));
    field->setPalette(palette);
}

} // namespace panuvo
