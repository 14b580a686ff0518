/*
 * Looks a recipe up by its Dutch name, the key of `RECIPES`, and turns its lines into texts to
 * write. `recipe_fill` first translates the displayed name to Dutch, whereas `recipe_fill_at`
 * takes the Dutch name straight from its list and needs no translation back. An unknown recipe
 * gives an empty fill.
 */
#include "worksheet/recipe_fill.h"

#include "data/extra_rows.h"
#include "numbers/numbers.h"
#include "worksheet/extra_names.h"

namespace panuvo {

namespace {

RecipeFill fill_of(const ReferenceData& data, Lang lang, const QString& dutch) {
    RecipeFill fill;
    const auto recipe = data.RECIPES.constFind(dutch);
    if (recipe == data.RECIPES.constEnd())
        return fill;
    for (const auto& [name, amount] : recipe->lines()) {
        // Extra keys stay untranslated so that they match `EXTRA_INGREDIENTS` below; an ingredient
        // with no translation keeps its Dutch name.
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

} // namespace

RecipeFill recipe_fill(const ReferenceData& data, Lang lang, const QString& display_name) {
    return fill_of(data, lang,
                   data.RECIPE_MAPS.translate(lang, Lang::NL, display_name).value_or(display_name));
}

RecipeFill recipe_fill_at(const ReferenceData& data, Lang lang, int line) {
    const QStringList& dutch_names = data.RECIPE_NAMES[index_of(Lang::NL)];
    if (line < 0 || line >= dutch_names.size())
        return {};
    return fill_of(data, lang, dutch_names[line]);
}

} // namespace panuvo
