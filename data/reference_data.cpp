#include "data/reference_data.h"

#include "data/data_file.h"
#include "data/ingredients.h"
#include "texts/texts.h"

namespace panuvo {

QString StartupFailure::message() const {
    return xml_error(Lang::EN, file, description);
}

std::variant<ReferenceData, StartupFailure> load_reference_data(const QString& dir) {
    ReferenceData data;

    Result<XmlDocument> catalogue = read_data_file(dir, INGREDIENTS_FILE);
    if (!catalogue.ok())
        return StartupFailure{INGREDIENTS_FILE, catalogue.error()};
    Result<NameLists> ingredients = load_ingredients(catalogue.value());
    if (!ingredients.ok())
        return StartupFailure{INGREDIENTS_FILE, ingredients.error()};
    data.INGREDIENTS = std::move(ingredients).value();
    data.INGREDIENT_MAPS = NameMaps::build(data.INGREDIENTS);

    Result<XmlDocument> table = read_data_file(dir, CONVERSIONS_FILE);
    if (!table.ok())
        return StartupFailure{CONVERSIONS_FILE, table.error()};
    Result<Conversions> conversions = load_conversions(table.value(), data.INGREDIENT_MAPS);
    if (!conversions.ok())
        return StartupFailure{CONVERSIONS_FILE, conversions.error()};
    data.CONVERSIONS = std::move(conversions).value();

    Result<XmlDocument> book = read_data_file(dir, RECIPES_FILE);
    if (!book.ok())
        return StartupFailure{RECIPES_FILE, book.error()};
    Result<RecipeBook> recipes = load_recipes(book.value());
    if (!recipes.ok())
        return StartupFailure{RECIPES_FILE, recipes.error()};
    RecipeBook recipe_book = std::move(recipes).value();
    data.RECIPES = std::move(recipe_book.RECIPES);
    data.RECIPE_NAMES = std::move(recipe_book.RECIPE_NAMES);
    data.RECIPE_MAPS = NameMaps::build(data.RECIPE_NAMES);
    return data;
}

} // namespace panuvo
