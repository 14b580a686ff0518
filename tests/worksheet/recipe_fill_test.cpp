/*
 * Checks how a recipe picked by its displayed name, or by its line in the list, becomes worksheet
 * content: pairs of row name and amount text, plus optional names for the three extra rows. The
 * recipe is found through the name maps, its ingredient names are translated to the chosen
 * language, and its amounts are written with two decimals. The fixtures are small XML texts run
 * through the real loaders; two tests then swap in other recipes before filling.
 */
#include "worksheet/recipe_fill.h"

#include "support/reference_data_of.h"
#include "worksheet/total_decision.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace panuvo;

namespace {

using Amounts = std::vector<std::pair<QString, QString>>;

// One ingredient and one recipe. The base names are the Dutch ones, so there is no NL translation.
// "Zout" is missing from the catalogue on purpose, and "bloem (g)" differs from the flour row only
// in its case.
ReferenceData reference_data() {
    // The "~" delimiter is needed because the names contain a parenthesis followed by a quote,
    // which would end a plain raw string early.
    const char* catalogue = R"~(<c>
      <ingredient name="Bloem (g)"><translations><translation lang="FR">Farine (g)</translation>
        <translation lang="EN">Flour (g)</translation><translation lang="DE">Mehl (g)</translation>
        <translation lang="ES">Harina (g)</translation><translation lang="IT">Farina (g)</translation>
      </translations></ingredient></c>)~";
    const char* book = R"~(<b>
      <recipe name="Brood"><translations><translation lang="FR">Pain</translation>
        <translation lang="DE">Brot</translation></translations>
        <ingredients><ingredient name="Bloem (g)" amount="250"/><ingredient name="Zout" amount="2.675"/>
        <ingredient name="extra 1" amount="0.5"/><ingredient name="extra 3" amount="10"/>
        <ingredient name="bloem (g)" amount="1"/></ingredients></recipe></b>)~";
    return panuvo::testing::reference_data_of(catalogue, "<t/>", book);
}

} // namespace

TEST(RecipeFill, TranslatesRowsAndWritesTwoDecimals) {
    const RecipeFill fill = recipe_fill(reference_data(), Lang::FR, "Pain");
    // Unknown names pass unchanged (the worksheet then ignores them); names
    // match exactly, so "bloem (g)" is not the flour row.
    EXPECT_EQ(fill.amounts, (Amounts{{"Farine (g)", "250.00"},
                                     {"Zout", "2.67"},
                                     {"extra 1", "0.50"},
                                     {"extra 3", "10.00"},
                                     {"bloem (g)", "1.00"}}));
    // A recipe that uses "extra 1" names that row cream in the current language. "extra 2" is not
    // in the recipe and gets no name, and "extra 3" keeps the recipe's own wording, not the French
    // default "supplémentaire 3".
    EXPECT_EQ(fill.extra_names[0], "Crème (g)");
    EXPECT_FALSE(fill.extra_names[1]);
    EXPECT_EQ(fill.extra_names[2], "extra 3");
}

// In Dutch nothing needs translating: both the recipe name and the row names are already the keys
// of the data.
TEST(RecipeFill, DutchUsesTheNamesAsTheyStand) {
    const RecipeFill fill = recipe_fill(reference_data(), Lang::NL, "Brood");
    EXPECT_EQ(fill.amounts.front(), (std::pair<QString, QString>{"Bloem (g)", "250.00"}));
    EXPECT_EQ(fill.extra_names[0], "Room (g)");
}

TEST(RecipeFill, UnknownRecipeFillsNothing) {
    const RecipeFill fill = recipe_fill(reference_data(), Lang::DE, "Kuchen");
    EXPECT_TRUE(fill.amounts.empty());
    // A display name that is already Dutch is looked up as it stands.
    EXPECT_FALSE(recipe_fill(reference_data(), Lang::DE, "Brood").amounts.empty());
}

// The reader takes any finite amount; the largest ones are written out in
// digits, and their total is refused rather than shown as inf.
TEST(RecipeFill, LargestAmountsAreWrittenInDigitsAndTheirTotalRefused) {
    const char* book = R"~(<b><recipe name="Reus"><ingredients>
        <ingredient name="Bloem (g)" amount="1.7976931348623157e308"/>
        <ingredient name="extra 1" amount="1e308"/></ingredients></recipe></b>)~";
    ReferenceData data = reference_data();
    RecipeBook recipes = load_recipes(parse_xml_document(book).value()).value();
    // Only the recipes are replaced; the name lists and maps still describe "Brood". The lookup
    // works because "Reus" is a Dutch name and is used as it stands.
    data.RECIPES = recipes.RECIPES;
    const RecipeFill fill = recipe_fill(data, Lang::NL, "Reus");
    ASSERT_EQ(fill.amounts.size(), 2u);
    std::vector<RowText> rows;
    for (const auto& [row, text] : fill.amounts) {
        EXPECT_TRUE(text.endsWith(".00")) << text.toStdString();
        // Checking for digits and points rules out an exponent, a sign and "inf" in one pass.
        EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](QChar c) {
            return c.isDigit() || c == u'.';
        })) << text.toStdString();
        rows.push_back({row, text});
    }
    // Each amount is finite, but 1.8e308 and 1e308 together exceed the largest double, so it is
    // the sum that is refused.
    EXPECT_TRUE(decide_total(rows, {}).too_large);
}

// Two recipes under one French name: each line of the list is its own.
TEST(RecipeFill, EachLineOfTheListFillsItsOwnRecipe) {
    const char* book = R"~(<b>
      <recipe name="Brood"><translations><translation lang="FR">Pain</translation></translations>
        <ingredients><ingredient name="Bloem (g)" amount="250"/></ingredients></recipe>
      <recipe name="Volkorenbrood"><translations><translation lang="FR">Pain</translation>
        </translations><ingredients><ingredient name="Bloem (g)" amount="100"/></ingredients>
      </recipe></b>)~";
    ReferenceData data = reference_data();
    RecipeBook recipes = load_recipes(parse_xml_document(book).value()).value();
    data.RECIPES = recipes.RECIPES;
    data.RECIPE_NAMES = recipes.RECIPE_NAMES;
    // Built after RECIPE_NAMES is replaced, since the maps are derived from those lists.
    data.RECIPE_MAPS = NameMaps::build(data.RECIPE_NAMES);
    // Both lines must be in the list under the same text, or the lookups by line below would prove
    // nothing.
    ASSERT_EQ(data.RECIPE_NAMES[index_of(Lang::FR)], QStringList({"Pain", "Pain"}));
    const std::pair<int, const char*> lines[] = {{0, "250.00"}, {1, "100.00"}};
    for (const auto& [line, flour] : lines)
        EXPECT_EQ(recipe_fill_at(data, Lang::FR, line).amounts,
                  (Amounts{{"Farine (g)", QString::fromLatin1(flour)}}))
            << line;
    EXPECT_TRUE(recipe_fill_at(data, Lang::FR, 2).amounts.empty());
    EXPECT_TRUE(recipe_fill_at(data, Lang::FR, -1).amounts.empty());
}
