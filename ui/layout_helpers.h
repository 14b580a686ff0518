#pragma once

class QBoxLayout;
class QHBoxLayout;
class QLineEdit;
class QVBoxLayout;
class QWidget;

namespace panuvo {

// Sets a field's width to `chars` digit widths of its font, plus its frame.
void set_width_in_chars(QLineEdit* field, int chars);

// Creates an empty block stacked at the bottom of `column`, centred, with
// `pad_x` px left and right and `pad_y` px above and below it.
QWidget* stack_block(QVBoxLayout* column, QWidget* parent, int pad_x, int pad_y);

// Adds a left-to-right row, centred, to `block_layout`, with the given
// padding above and below. Each widget put in the row with `add_to_row`
// gets 5 px on its left and on its right.
QWidget* add_row(QBoxLayout* block_layout, QWidget* block, int pad_above, int pad_below);
void add_to_row(QWidget* row, QWidget* widget);

} // namespace panuvo
