#pragma once

#include "texts/language.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>

namespace panuvo {

// The worksheet as the three ways of sharing it read it: texts only, as the
// fields and the total display hold them at this moment.
struct SheetTexts {
    Lang language = Lang::FR;
    QStringList ingredient_names;         // the current language's list, in catalogue order
    QHash<QString, QString> amount_texts; // by row name: ingredient names and the extra keys
    std::array<QString, 3> extra_names;   // the name fields of "extra 1" to "extra 3"
    QString total_display;                // the total display's text, such as "734.5 g"
};

// The lines that saving, printing and mail all carry. The total line is kept
// apart because each output places it by its own rule.
struct SheetListing {
    QStringList lines;
    QString total_line;
};

// One line per row with an amount above 0 ("Bloem: 500.0", "Cream (g): 50.0"),
// catalogue rows first, then the extra rows with a non-blank name; amounts as
// typed, neither converted, clamped nor rounded. The total line repeats the
// total display as it stands, even when the amounts changed since.
SheetListing build_sheet_listing(const SheetTexts& sheet);

} // namespace panuvo
