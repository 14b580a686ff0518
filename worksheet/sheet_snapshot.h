#pragma once

#include "data/extra_rows.h"

#include <QString>
#include <array>
#include <vector>

namespace panuvo {

// Everything of the worksheet that an operation can write, as plain texts:
// what undo brings back. The language is not part of it; rows keep their
// places through a switch, so a snapshot fits the sheet in any language.
struct SheetSnapshot {
    std::vector<QString> amounts; // the amount fields, in grid order
    std::array<QString, EXTRA_INGREDIENTS.size()> extra_names;
    QString total;               // the total display, "734.5 g"
    QString new_total;           // the new-total display
    std::vector<bool> uncounted; // by amount field: marked as counting for nothing

    friend bool operator==(const SheetSnapshot&, const SheetSnapshot&) = default;
};

} // namespace panuvo
