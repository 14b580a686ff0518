/*
 * Sizes a column shared by two kinds of widget to the wider: label 90 and name field 120 give 120.
 */
#include "ui/sheet/worksheet_layout.h"

#include <algorithm>

namespace panuvo {

WorksheetColumns lay_out_columns(const WorksheetMeasures& m) {
    WorksheetColumns columns;
    columns.widths = {std::max(m.widest_label, m.extra_name_width),
                      std::max(m.amount_width, m.unit_label_width), m.amount_width};
    columns.row_height = m.row_height;
    return columns;
}

} // namespace panuvo
