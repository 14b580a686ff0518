#pragma once

#include <QStringList>

class QWidget;

namespace panuvo::bench {

// The least the toolkit does to show the same worksheet: one row of a label
// and a line edit per text of `labels`, in a grid that scrolls once it would
// make the window taller than the screen, as the program's does. The window
// is built, not yet shown; the caller owns it.
QWidget* build_floor_window(const QStringList& labels);

// The least the toolkit does to write every field of the same worksheet
// anew: the same rows in blocks of 64, each block a widget with a grid of its
// own, as the program stacks them, so that a repainted field is compared with
// its block's widgets only. Built, not yet shown; the caller owns it.
QWidget* build_block_floor_window(const QStringList& labels);

} // namespace panuvo::bench
