#include "ui/sheet/field_mark.h"

#include <cmath>

namespace panuvo {

namespace {

constexpr double WARNING_SHARE = 0.35; // of red mixed into the field's background
constexpr double LEAST_CONTRAST = 4.5; // WCAG AA for text
constexpr int TEXT_STEPS = 20;         // tries, each mixing in 5 % more black or white

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c) {
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

QColor mix(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

} // namespace

double contrast_ratio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The text keeps its theme's colour where that reads; otherwise it moves
// towards black or white, whichever stands out more from the tint, until
// it does. Red at 35 % never sits so mid-grey that neither reaches 4.5:1.
MarkColours mark_colours(const QPalette& palette, QPalette::ColorGroup group) {
    const QColor base = mix(palette.color(group, QPalette::Base), QColor(255, 0, 0), WARNING_SHARE);
    const QColor theme_text = palette.color(group, QPalette::Text);
    const QColor extreme = contrast_ratio(Qt::black, base) > contrast_ratio(Qt::white, base)
                               ? QColor(Qt::black)
                               : QColor(Qt::white);
    QColor text = theme_text;
    for (int step = 1; contrast_ratio(text, base) < LEAST_CONTRAST && step <= TEXT_STEPS; ++step)
        text = mix(theme_text, extreme, double(step) / TEXT_STEPS);
    return {base, text};
}

QPalette marked_palette(QPalette palette) {
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const MarkColours colours = mark_colours(palette, group);
        palette.setColor(group, QPalette::Base, colours.base);
        palette.setColor(group, QPalette::Text, colours.text);
    }
    return palette;
}

} // namespace panuvo
