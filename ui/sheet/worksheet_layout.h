#pragma once

#include <array>

// The worksheet's sizes as data: what its widgets measure, in px, and the
// column widths that follow. The sheet's view applies them.
namespace panuvo {

// Measured from the widgets' fonts and styles.
struct WorksheetMeasures {
    int widest_label = 0;     // the widest "name :" of the current language
    int extra_name_width = 0; // an extra row's name field
    int amount_width = 0;     // an amount field
    int unit_label_width = 0; // the extra rows' "(g) :" label
    int row_height = 0;       // the tallest widget of a row
    int field_height = 0;     // a line edit
};

// The three columns, as one grid would make them: column 0 holds the
// ingredient labels and the extra names, column 1 the ingredient amounts and
// the "(g) :" labels, column 2 the extra amounts.
struct WorksheetColumns {
    std::array<int, 3> widths{};
    int row_height = 0;

    bool operator==(const WorksheetColumns&) const = default;
};

WorksheetColumns lay_out_columns(const WorksheetMeasures& measures);

} // namespace panuvo
