/*
 * Builds the program's tables by passing each data file through the same steps: read it, load it,
 * and tie a failure to the file's name. The reader is a parameter, so the building itself does not
 * depend on a directory. Tables are moved into the result as they are finished, and later steps
 * use those already there.
 */
#include "data/reference_data.h"

#include "data/data_file.h"
#include "data/ingredients.h"
#include "texts/texts.h"

namespace panuvo {

QString StartupFailure::message() const {
    return xml_error(Lang::EN, file, description);
}

namespace {

// The table that `load` reads from data file `file`, or the failure that
// names the file.
template <class Table, class Load>
Result<Table, StartupFailure> table_of(const DataFileReader& read, const QString& file, Load load) {
    // A failure to read and a failure to load come out in the same form, so callers need not tell
    // them apart.
    const Result<XmlDocument> document = read(file);
    if (!document.ok())
        return StartupFailure{file, document.error()};
    Result<Table> table = load(document.value());
    if (!table.ok())
        return StartupFailure{file, table.error()};
    return std::move(table).value();
}

} // namespace

Result<ReferenceData, StartupFailure> build_reference_data(const DataFileReader& read) {
    ReferenceData data;
    Result<NameLists, StartupFailure> ingredients =
        table_of<NameLists>(read, INGREDIENTS_FILE, load_ingredients);
    if (!ingredients.ok())
        return ingredients.failure();
    data.INGREDIENTS = std::move(ingredients).value();
    // Must come before the conversions are loaded, since load_conversions finds the names of the
    // other languages through these maps.
    data.INGREDIENT_MAPS = NameMaps::build(data.INGREDIENTS);

    Result<Conversions, StartupFailure> conversions =
        table_of<Conversions>(read, CONVERSIONS_FILE, [&](const XmlElement& root) {
            return load_conversions(root, data.INGREDIENT_MAPS);
        });
    if (!conversions.ok())
        return conversions.failure();
    data.CONVERSIONS = std::move(conversions).value();

    Result<RecipeBook, StartupFailure> recipes =
        table_of<RecipeBook>(read, RECIPES_FILE, load_recipes);
    if (!recipes.ok())
        return recipes.failure();
    RecipeBook book = std::move(recipes).value();
    data.RECIPES = std::move(book.RECIPES);
    data.RECIPE_NAMES = std::move(book.RECIPE_NAMES);
    // Built from the list in `data`, because the one in `book` has just been moved from.
    data.RECIPE_MAPS = NameMaps::build(data.RECIPE_NAMES);
    return data;
}

Result<ReferenceData, StartupFailure> load_reference_data(const QString& dir) {
    // Holding `dir` by reference is enough, as the reader is called only while
    // build_reference_data runs.
    return build_reference_data([&dir](const QString& file) { return read_data_file(dir, file); });
}

} // namespace panuvo
