#pragma once

#include <QColor>
#include <QPalette>

namespace panuvo {

// WCAG's contrast ratio of two colours, 1 to 21.
double contrast_ratio(const QColor& a, const QColor& b);

// The colours of a marked field in a colour group of `palette`: the
// theme's own background turned towards red, and a text colour that reads
// on it at a contrast of at least 4.5:1, light or dark, enabled or disabled.
struct MarkColours {
    QColor base;
    QColor text;
};
MarkColours mark_colours(const QPalette& palette, QPalette::ColorGroup group);

// `palette` with the mark's colours in every colour group, for the editor
// of a marked field.
QPalette marked_palette(QPalette palette);

} // namespace panuvo
