#include "worksheet/recipe_fill.h"

#include "data/extra_rows.h"
#include "numbers/numbers.h"
#include "worksheet/extra_names.h"

namespace panuvo {

RecipeFill recipe_fill(const ReferenceData& data, Lang lang, const QString& display_name) {
    const QString dutch =
        data.RECIPE_MAPS.translate(lang, Lang::NL, display_name).value_or(display_name);
    RecipeFill fill;
    const auto recipe = data.RECIPES.constFind(dutch);
    if (recipe == data.RECIPES.constEnd())
        return fill;
    for (const auto& [name, amount] : recipe->lines()) {
        const QString row =
            is_extra_key(name)
                ? name
                : data.INGREDIENT_MAPS.translate(Lang::NL, lang, name).value_or(name);
        fill.amounts.emplace_back(row, two_decimals(amount));
        if (row == EXTRA_INGREDIENTS[0])
            fill.extra_names[0] = cream_name(lang);
        else if (row == EXTRA_INGREDIENTS[1])
            fill.extra_names[1] = row;
        else if (row == EXTRA_INGREDIENTS[2])
            fill.extra_names[2] = row;
    }
    return fill;
}

} // namespace panuvo
