#include "data/recipes.h"

#include "xml_fixture.h"

using namespace panuvo;
using panuvo::testing::parse_ok;

namespace {

using Lines = std::vector<std::pair<QString, double>>;

RecipeBook load(const char* xml) {
    Result<RecipeBook> book = load_recipes(parse_ok(xml));
    if (!book.ok())
        ADD_FAILURE() << book.error().toStdString();
    return book.ok() ? std::move(book).value() : RecipeBook{};
}

} // namespace

TEST(LoadRecipes, ReadsAmountsInOrderWithFirstPlaceAndLaterAmount) {
    const RecipeBook book = load(R"~(<b><recipe name="Brood"><translations>
        <translation lang="EN">Bread</translation></translations>
      <ingredients><ingredient name="Bloem (g)" amount="500"/><ingredient name="Zout" amount=" 10"/>
      </ingredients><ingredients><ingredient name="Bloem (g)" amount="450.5"/>
      <ingredient name="extra 1" amount="0"/><deep><ingredient name="x" amount="1"/></deep>
      </ingredients></recipe>
      <recipe name=""><ingredients><ingredient name="Zout" amount="1"/></ingredients></recipe>
    </b>)~");
    EXPECT_EQ(book.RECIPES.value("Brood").lines(),
              Lines({{"Bloem (g)", 450.5}, {"Zout", 10.0}, {"extra 1", 0.0}}));
    EXPECT_EQ(book.RECIPE_NAMES[index_of(Lang::NL)], QStringList({"Brood"}));
    EXPECT_EQ(book.RECIPE_NAMES[index_of(Lang::EN)], QStringList({"Bread"}));
    EXPECT_EQ(book.RECIPE_NAMES[index_of(Lang::FR)], QStringList({"Brood"}));
}

TEST(LoadRecipes, SameDutchNameReplacesAmountsAndIsListedTwice) {
    const RecipeBook book = load(R"~(<b>
      <recipe name="Deeg"><ingredients><ingredient name="Zout" amount="5"/></ingredients></recipe>
      <recipe name="Leeg"/>
      <recipe name="Deeg"/>
    </b>)~");
    EXPECT_TRUE(book.RECIPES.value("Deeg").lines().empty());
    EXPECT_TRUE(book.RECIPES.contains("Leeg"));
    EXPECT_EQ(book.RECIPE_NAMES[index_of(Lang::IT)], QStringList({"Deeg", "Leeg", "Deeg"}));
}

TEST(LoadRecipes, RefusesAmountLinesWithoutNameOrNumber) {
    for (const char* line :
         {R"~(<ingredient amount="5"/>)~", R"~(<ingredient name="Zout"/>)~",
          R"~(<ingredient name="Zout" amount="1,5"/>)~", R"~(<ingredient name="" amount="1"/>)~"}) {
        const QByteArray xml = QByteArray("<b><recipe name=\"Deeg\"><ingredients>\n") + line +
                               "</ingredients></recipe></b>";
        Result<RecipeBook> book = load_recipes(parse_ok(xml.constData()));
        ASSERT_FALSE(book.ok()) << line;
        EXPECT_EQ(book.error(), "An ingredient of recipe \"Deeg\" (line 2) needs a name and an "
                                "amount that is a number");
    }
}
