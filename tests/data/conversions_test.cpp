/*
 * Checks how a parsed conversion table and the name maps of a catalogue become one map of factors
 * per language, and how the name maps themselves pair names. Tables that should load go through
 * the fixture, which builds the maps from catalogue XML. Tables that should be refused go straight
 * to load_conversions, so that the exact message can be compared. The last two tests fill the name
 * lists by hand, to set up gaps and repeated names directly.
 */
#include "data/conversions.h"

#include "data/ingredients.h"
#include "support/sample_catalogue.h"
#include "xml_fixture.h"

using namespace panuvo;
using panuvo::testing::parse_ok;
using panuvo::testing::SAMPLE_CATALOGUE;

namespace {

class LoadConversions : public ::testing::Test {
protected:
    // A refused table marks the test as failed and gives empty maps, so the comparisons after it
    // can still run. The catalogue's result is taken without a check: a catalogue passed here must
    // be one that load_ingredients accepts.
    Conversions load(const char* xml, const char* catalogue = SAMPLE_CATALOGUE) {
        const NameMaps maps = NameMaps::build(load_ingredients(parse_ok(catalogue)).value());
        Result<Conversions> conversions = load_conversions(parse_ok(xml), maps);
        if (!conversions.ok())
            ADD_FAILURE() << conversions.error().toStdString();
        return conversions.ok() ? std::move(conversions).value() : Conversions{};
    }
    static const ConversionMap& in(const Conversions& c, Lang lang) { return c[index_of(lang)]; }
};

} // namespace

TEST_F(LoadConversions, KeysDutchByNameAsWrittenAndOthersByNormalisedMatch) {
    // "melk" finds the catalogue's "Melk (ml)" by its normalised form, so French gets the key
    // "Lait (ml)", while Dutch keeps "melk" as the table wrote it. White space around a factor is
    // accepted, and the first conversion element counts: 1.03, not 9.
    const Conversions c = load(R"~(<t><ingredient name="melk"><conversion factor=" 1.03 "/>
        <conversion factor="9"/></ingredient></t>)~");
    EXPECT_EQ(in(c, Lang::NL), ConversionMap({{"melk", 1.03}}));
    EXPECT_EQ(in(c, Lang::FR), ConversionMap({{"Lait (ml)", 1.03}}));
    EXPECT_EQ(in(c, Lang::IT), ConversionMap({{"Latte (ml)", 1.03}}));
}

TEST_F(LoadConversions, EntriesWithoutConversionOrMatchKeepTheirOwnName) {
    // An entry without a conversion gets the factor 1, but a factor of 0 that is written stays 0.
    // "Rozijn" has no match in the catalogue, so German keeps the Dutch word. The entry with an
    // empty name and the element x add nothing.
    const Conversions c = load(R"~(<t><ingredient name="Bloem"/><ingredient name="Rozijn">
        <conversion factor="0"/></ingredient><ingredient name=""/><x name="Melk (ml)"/></t>)~");
    EXPECT_EQ(in(c, Lang::NL), ConversionMap({{"Bloem", 1.0}, {"Rozijn", 0.0}}));
    EXPECT_EQ(in(c, Lang::DE), ConversionMap({{"Mehl (g)", 1.0}, {"Rozijn", 0.0}}));
}

TEST_F(LoadConversions, LaterEntryWinsForTheSameKey) {
    // In Dutch the two spellings are two keys. In English both become "Milk (ml)", so the second
    // factor, -2, replaces 1.03. A negative factor is not refused.
    const Conversions c = load(R"~(<t><ingredient name="Melk (ml)"><conversion factor="1.03"/>
        </ingredient><ingredient name="MELK"><conversion factor="-2"/></ingredient></t>)~");
    EXPECT_EQ(in(c, Lang::NL), ConversionMap({{"Melk (ml)", 1.03}, {"MELK", -2.0}}));
    EXPECT_EQ(in(c, Lang::EN), ConversionMap({{"Milk (ml)", -2.0}}));
}

// Catalogue names that normalise alike: the first in catalogue order takes
// the factor. Names that differ only in the form of a letter lower-casing
// decides from its place, as a final sigma, normalise alike.
TEST_F(LoadConversions, MatchesTheFirstCatalogueNameThatNormalisesAlike) {
    const struct {
        const char* name;
        const char* catalogue;
        const char* conversions;
        ConversionMap english;
    } cases[] = {
        {"unit marks",
         R"~(<c><ingredient name="Melk (ml)"><translations>
           <translation lang="EN">Milk (ml)</translation></translations></ingredient>
           <ingredient name="Melk (g)"><translations>
           <translation lang="EN">Milk (g)</translation></translations></ingredient></c>)~",
         R"~(<t><ingredient name="melk"><conversion factor="1.03"/></ingredient></t>)~",
         {{"Milk (ml)", 1.03}}},
        {"final sigma",
         R"~(<c><ingredient name="ΓΆΛΑ ΚΑΤΣΊΚΑΣ (ml)"><translations>
           <translation lang="EN">Goat's milk (ml)</translation></translations></ingredient></c>)~",
         R"~(<t><ingredient name="Γάλα κατσίκας"><conversion factor="1.04"/></ingredient></t>)~",
         {{"Goat's milk (ml)", 1.04}}},
    };
    // in() returns a reference into the temporary that load() gives. It holds until the end of
    // this statement, so it must not be kept in a variable.
    for (const auto& c : cases)
        EXPECT_EQ(in(load(c.conversions, c.catalogue), Lang::EN), c.english) << c.name;
}

TEST_F(LoadConversions, RefusesFactorsThatAreNotNumbers) {
    const NameMaps maps = NameMaps::build(load_ingredients(parse_ok(SAMPLE_CATALOGUE)).value());
    // Lines count from 1 and columns from 0, and the place is that of the conversion tag. In the
    // first case <t> takes 3 characters and the ingredient tag 29, which gives column 32. The last
    // case gives 35, because &#x2028; counts as the 8 characters of the source. 1.8e308 is just
    // above the largest double, so it is refused as too large and not as something other than a
    // number.
    const std::pair<const char*, const char*> cases[] = {
        {R"~(<t><ingredient name="Melk (ml)"><conversion factor="1,03"/></ingredient></t>)~",
         "The factor \"1,03\" of \"Melk (ml)\" (line 1, column 32) is not a number"},
        {R"~(<t>
            <ingredient name="Melk (ml)"><conversion/></ingredient></t>)~",
         "The conversion of \"Melk (ml)\" (line 2, column 41) has no factor"},
        {R"~(<t>
            <ingredient name="Melk (ml)">
              <conversion factor="veel"/></ingredient></t>)~",
         "The factor \"veel\" of \"Melk (ml)\" (line 3, column 14) is not a number"},
        {R"~(<t><ingredient name="Melk (ml)"><conversion factor="1.8e308"/></ingredient></t>)~",
         "The factor \"1.8e308\" of \"Melk (ml)\" (line 1, column 32) is too large"},
        {R"~(<t>
            <ingredient name="Melk (ml)">

              <conversion/></ingredient></t>)~",
         "The conversion of \"Melk (ml)\" (line 4, column 14) has no factor"},
        {R"~(<t><ingredient name="Melk&#x2028;"><conversion factor="1&#x200B;"/></ingredient></t>)~",
         "The factor \"1<U+200B>\" of \"Melk<U+2028>\" (line 1, column 35) is not a number"},
    };
    for (const auto& [xml, expected] : cases) {
        Result<Conversions> c = load_conversions(parse_ok(xml), maps);
        ASSERT_FALSE(c.ok());
        EXPECT_EQ(c.error(), expected);
    }
}

TEST(LoadConversionsByHand, MatchWithoutANameInALanguageKeepsTheEntrysOwnName) {
    // load_ingredients puts the Dutch name where a translation is missing or empty, so these gaps
    // are made by hand: English has an empty name at the matched position and German has no list
    // at all. Both fall back to "melk", the entry's own spelling.
    NameLists lists;
    lists[index_of(Lang::NL)] = {"Melk (ml)"};
    lists[index_of(Lang::FR)] = {"Lait (ml)"};
    lists[index_of(Lang::EN)] = {""};
    const Result<Conversions> c = load_conversions(
        parse_ok("<t><ingredient name='melk'><conversion factor='2'/></ingredient></t>"),
        NameMaps::build(lists));
    ASSERT_TRUE(c.ok()) << c.error().toStdString();
    EXPECT_EQ(c.value()[index_of(Lang::FR)], ConversionMap({{"Lait (ml)", 2.0}}));
    EXPECT_EQ(c.value()[index_of(Lang::EN)], ConversionMap({{"melk", 2.0}}));
    EXPECT_EQ(c.value()[index_of(Lang::DE)], ConversionMap({{"melk", 2.0}}));
}

TEST(NameMaps, LaterPairingWinsAndTheFirstPlaceIsKept) {
    // Names pair by position: a-x, b-y, a-z. So "a" ends up as "z" but stays ahead of "b". The
    // German list stops after one name: "b" has no partner there, and the second "a", which has
    // none either, leaves "1" in place.
    NameLists lists;
    lists[index_of(Lang::NL)] = {"a", "b", "a"};
    lists[index_of(Lang::EN)] = {"x", "y", "z"};
    lists[index_of(Lang::DE)] = {"1"};
    const NameMaps maps = NameMaps::build(lists);
    const NameMap& nl_en = maps.map(Lang::NL, Lang::EN);
    EXPECT_EQ(nl_en.names(), QStringList({"a", "b"}));
    EXPECT_EQ(nl_en.lookup("a"), "z");
    EXPECT_EQ(nl_en.lookup("b"), "y");
    EXPECT_EQ(maps.translate(Lang::NL, Lang::DE, "a"), "1");
    EXPECT_FALSE(maps.translate(Lang::NL, Lang::DE, "b"));
    EXPECT_EQ(maps.translate(Lang::EN, Lang::NL, "z"), "a");
    EXPECT_EQ(maps.map(Lang::EN, Lang::NL).names(), QStringList({"x", "y", "z"}));
    EXPECT_EQ(maps.map(Lang::NL, Lang::NL).names(), QStringList({"a", "b"}));
    EXPECT_EQ(maps.translate(Lang::EN, Lang::EN, "y"), "y");
    EXPECT_FALSE(maps.translate(Lang::EN, Lang::EN, "a"));
}
