#pragma once

#include "data/name_map.h"
#include "data/result.h"
#include "data/xml_tree.h"

#include <QHash>
#include <QString>
#include <utility>
#include <vector>

namespace panuvo {

// The amount lines of one recipe in document order: Dutch ingredient name
// (or an extra key) and amount in the ingredient's own unit. A name given
// twice keeps its first place and takes the later amount.
class RecipeAmounts {
public:
    void set(const QString& ingredient, double amount);
    const std::vector<std::pair<QString, double>>& lines() const { return lines_; }

private:
    std::vector<std::pair<QString, double>> lines_;
};

struct RecipeBook {
    // Amounts by Dutch recipe name; a later recipe of the same name replaces
    // an earlier one's amounts.
    QHash<QString, RecipeAmounts> RECIPES;
    // Recipe display names per language, in document order, aligned.
    NameLists RECIPE_NAMES;
};

// Reads the recipe book. An amount line without a name or an amount, or with
// an amount that is not a number, refuses the file.
Result<RecipeBook> load_recipes(const XmlElement& root);

} // namespace panuvo
