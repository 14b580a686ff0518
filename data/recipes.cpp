/*
 * Turns each named recipe element under the root into amounts and display names, and gives up at
 * the first fault. A recipe enters the book only after its name lengths and all its amounts have
 * passed.
 */
#include "data/recipes.h"

#include "data/message_text.h"
#include "data/translated_names.h"
#include "numbers/numbers.h"

namespace panuvo {

void RecipeAmounts::set(const QString& ingredient, double amount) {
    // Amounts 100 for A, 50 for B, then 120 for A leave A 120, B 50.
    for (auto& line : lines_)
        if (line.first == ingredient) {
            line.second = amount;
            return;
        }
    lines_.emplace_back(ingredient, amount);
}

namespace {

Result<RecipeAmounts> read_amounts(const XmlElement& recipe, const QString& recipe_name) {
    RecipeAmounts amounts;
    // Several ingredients elements share one list, so a name repeated across them also takes the
    // later amount.
    for (const XmlElement* holder : recipe.children_named("ingredients")) {
        for (const XmlElement* line : holder->children_named("ingredient")) {
            const std::optional<QString> name = entry_name(*line);
            const std::optional<QString> text = line->attribute("amount");
            const std::optional<double> amount =
                text ? read_plain_number(*text) : std::optional<double>();
            // Tested before the general refusal below, which also catches a missing amount and
            // would report this one as not a number.
            if (name && !amount && text && plain_number_too_large(*text))
                return ReadError{
                    QStringLiteral("The amount \"%1\" of \"%2\" in recipe \"%3\" %4 is too large")
                        .arg(quoted_text(*text), quoted_text(*name), quoted_text(recipe_name),
                             place_text(line->place()))};
            if (!name || !amount)
                return ReadError{QStringLiteral("An ingredient of recipe \"%1\" %2 needs a name "
                                                "and an amount that is a number")
                                     .arg(quoted_text(recipe_name), place_text(line->place()))};
            amounts.set(*name, *amount);
        }
    }
    return amounts;
}

} // namespace

Result<RecipeBook> load_recipes(const XmlElement& root) {
    RecipeBook book;
    for (const XmlElement* recipe : root.children_named("recipe")) {
        const std::optional<QString> nl_name = entry_name(*recipe);
        // Skipped before its amounts are read, so a faulty amount in a nameless recipe does not
        // refuse the file.
        if (!nl_name)
            continue;
        const PerLanguage<QString> names = translated_names(*recipe, *nl_name);
        if (Result<void> lengths = check_name_lengths(names, QStringLiteral("recipe"), *recipe);
            !lengths.ok())
            return lengths.failure();
        Result<RecipeAmounts> amounts = read_amounts(*recipe, *nl_name);
        if (!amounts.ok())
            return amounts.failure();
        book.RECIPES.insert(*nl_name, std::move(amounts).value());
        // One name goes to every language, which keeps position i the same recipe in all lists.
        for (Lang lang : LANGUAGES)
            book.RECIPE_NAMES[index_of(lang)].append(names[index_of(lang)]);
    }
    return book;
}

} // namespace panuvo
