/*
 * Checks how recipe XML becomes a table of amounts by Dutch name and a list of recipe names per
 * language. Books that should load pass through load(), which reports a refusal as a test failure.
 * Those that should be refused go straight to load_recipes, so that the message and the place it
 * names can be compared.
 */
#include "data/recipes.h"

#include "data/message_text.h"
#include "data/translated_names.h"
#include "xml_fixture.h"

#include <string>

using namespace panuvo;
using panuvo::testing::parse_ok;

namespace {

using Lines = std::vector<std::pair<QString, double>>;

// After a refusal the test is marked as failed and goes on with an empty book.
RecipeBook load(const char* xml) {
    Result<RecipeBook> book = load_recipes(parse_ok(xml));
    if (!book.ok())
        ADD_FAILURE() << book.error().toStdString();
    return book.ok() ? std::move(book).value() : RecipeBook{};
}

} // namespace

// The two ingredients elements of "Brood" are read as one list: "Bloem (g)" keeps its first place
// but takes the later amount, 450.5. White space before a number is accepted and an amount of 0 is
// kept. The line inside the element deep is ignored, and the recipe with an empty name is left
// out.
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
    // The second "Deeg" has no ingredients, so it leaves the recipe empty instead of keeping the 5
    // of "Zout". The name lists still get one place per recipe element.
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
        EXPECT_EQ(book.error(), "An ingredient of recipe \"Deeg\" (line 2, column 0) needs a name "
                                "and an amount that is a number");
    }
}

TEST(LoadRecipes, RefusesAnAmountTooLargeSayingSo) {
    // 400 nines are a well-formed number beyond the range of a double, which ends at about
    // 1.8e308, so the message differs from the one for text that is no number.
    const QByteArray xml = "<b><recipe name=\"Deeg\"><ingredients>\n<ingredient name=\"Zout\" "
                           "amount=\"" +
                           QByteArray(400, '9') + "\"/></ingredients></recipe></b>";
    Result<RecipeBook> book = load_recipes(parse_ok(xml.constData()));
    ASSERT_FALSE(book.ok());
    EXPECT_EQ(book.error(),
              "The amount \"" + QString(400, u'9').left(MAX_QUOTED_CHARS) +
                  "…\" of \"Zout\" in recipe \"Deeg\" (line 2, column 0) is too large");
}

TEST(LoadRecipes, RefusesLongNamesAndShowsInvisibleCharacters) {
    const std::string long_name(MAX_NAME_CHARS + 1, 'p');
    const std::string shown = std::string(MAX_QUOTED_CHARS, 'p') + "…";
    const std::pair<std::string, std::string> cases[] = {
        {"<b>\n<recipe name=\"Pap\"><translations><translation lang=\"DE\">" + long_name +
             "</translation></translations></recipe></b>",
         "The DE recipe name \"" + shown + "\" (line 2, column 0) is longer than 200 characters"},
        {"<b><recipe name=\"" + long_name + "\"/></b>",
         "The NL recipe name \"" + shown + "\" (line 1, column 3) is longer than 200 characters"},
        {"<b><recipe name=\"Deeg&#x202E;\"><ingredients>\n<ingredient name=\"Zout\"/>"
         "</ingredients></recipe></b>",
         "An ingredient of recipe \"Deeg<U+202E>\" (line 2, column 0) needs a name and an amount "
         "that "
         "is a number"},
    };
    for (const auto& [xml, expected] : cases) {
        Result<RecipeBook> book = load_recipes(parse_ok(xml.c_str()));
        ASSERT_FALSE(book.ok()) << expected;
        EXPECT_EQ(book.error(), QString::fromStdString(expected));
    }
}
