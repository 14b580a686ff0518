#pragma once

#include "data/reference_data.h"
#include "texts/language.h"

#include <QString>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace panuvo {

// What loading a recipe writes into the worksheet after its reset.
struct RecipeFill {
    // Row name in the current language (or extra key) and amount text, in
    // the recipe's order. Rows the worksheet lacks are the caller's to skip.
    std::vector<std::pair<QString, QString>> amounts;
    // New texts for the three extra name fields, where the recipe sets one.
    std::array<std::optional<QString>, 3> extra_names;
};

// The fill for the recipe shown as `display_name` in `lang`. Amounts are
// written with exactly two decimals ("250.00").
RecipeFill recipe_fill(const ReferenceData& data, Lang lang, const QString& display_name);

// The same for the recipe at `line` of the recipe lists, which are aligned
// in every language: two recipes that share a name in `lang` each give
// their own. A line outside the lists fills nothing.
RecipeFill recipe_fill_at(const ReferenceData& data, Lang lang, int line);

} // namespace panuvo
