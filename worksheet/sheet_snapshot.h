#pragma once

#include "data/extra_rows.h"
#include "texts/language.h"

#include <QString>
#include <array>
#include <vector>

namespace panuvo {

// Everything of the worksheet that an operation can write, as plain texts,
// and the interface language they were shown in: what undo brings back.
// Rows keep their places through a switch, so the amounts fit the sheet in
// any language; the extra names are those of the snapshot's language.
struct SheetSnapshot {
    Lang language = Lang::FR;
    std::vector<QString> amounts; // the amount fields, in grid order
    std::array<QString, EXTRA_INGREDIENTS.size()> extra_names;
    QString total;               // the total display, "734.5 g"
    QString new_total;           // the new-total display
    std::vector<bool> uncounted; // by amount field: marked as counting for nothing

    friend bool operator==(const SheetSnapshot&, const SheetSnapshot&) = default;
};

} // namespace panuvo
