// Any bytes as the recipe book.
#include "fuzz_input.h"

#include "data/recipes.h"

#include <cmath>

using namespace panuvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<XmlDocument> root = fuzz::parse(data, size);
    if (!root)
        return 0;
    const Result<RecipeBook> book = load_recipes(*root);
    if (!book.ok())
        return 0;
    // The name lists stay aligned, every listed Dutch name has its amounts,
    // and every amount read from the file is a finite number.
    const QStringList& dutch = book.value().RECIPE_NAMES[index_of(Lang::NL)];
    for (const QStringList& names : book.value().RECIPE_NAMES)
        fuzz::require(names.size() == dutch.size());
    for (const QString& name : dutch)
        fuzz::require(book.value().RECIPES.contains(name));
    for (const RecipeAmounts& amounts : book.value().RECIPES)
        for (const auto& [ingredient, amount] : amounts.lines())
            fuzz::require(!ingredient.isEmpty() && std::isfinite(amount));
    return 0;
}
