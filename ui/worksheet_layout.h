#pragma once

#include <array>

// The worksheet grid's sizes as data: what its widgets measure, in px, and
// the column widths and label size that follow. ui/worksheet_grid.* applies
// them to the blocks of rows.
namespace panuvo {

// Rows per block. Painting a widget compares it with each of its siblings:
// in one grid of 2,000 rows, every field had 4,000 of them.
inline constexpr int BLOCK_ROWS = 64;

// Measured from the widgets' fonts and styles.
struct WorksheetMeasures {
    int widest_label = 0;     // the widest "name :" of the current language
    int extra_name_width = 0; // an extra row's name field
    int amount_width = 0;     // an amount field
    int unit_label_width = 0; // the extra rows' "(g) :" label
    int row_height = 0;       // the tallest widget of a row
};

// The three columns, as one grid would make them: column 0 holds the
// ingredient labels and the extra names, column 1 the ingredient amounts and
// the "(g) :" labels, column 2 the extra amounts. Every ingredient label
// fills its cell, as wide as the widest and as high as a row, so that a new
// text never asks for a new layout.
struct WorksheetColumns {
    std::array<int, 3> widths{};
    int row_height = 0;

    bool operator==(const WorksheetColumns&) const = default;
};

WorksheetColumns lay_out_columns(const WorksheetMeasures& measures);

// The number of blocks that hold `rows` rows.
constexpr int block_count(int rows) {
    return (rows + BLOCK_ROWS - 1) / BLOCK_ROWS;
}

} // namespace panuvo
