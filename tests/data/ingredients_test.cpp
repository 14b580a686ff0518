/*
 * Checks how catalogue XML becomes one list of names per language, which names are refused, and
 * how a name is normalised into the key used for matching. Catalogues that should load pass
 * through load(), which turns a refusal into a test failure. Those that should be refused go
 * straight to load_ingredients, so that the whole message can be compared. The table of normalised
 * names runs twice, once in the locale the process has and once in a Turkish one, and must give
 * the same keys.
 */
#include "data/ingredients.h"

#include "data/message_text.h"
#include "data/translated_names.h"
#include "support/process_locale.h"
#include "xml_fixture.h"

#include <QLocale>
#include <cwctype>
#include <string>

using namespace panuvo;
using panuvo::testing::parse_ok;

namespace {

// A refused catalogue marks the test as failed but still gives lists, empty ones, so the caller
// needs no check of its own.
NameLists load(const char* xml) {
    Result<NameLists> lists = load_ingredients(parse_ok(xml));
    if (!lists.ok())
        ADD_FAILURE() << lists.error().toStdString();
    return lists.ok() ? std::move(lists).value() : NameLists{};
}

QStringList names(const NameLists& lists, Lang lang) {
    return lists[index_of(lang)];
}

} // namespace

// Names are taken as written: the space before "Melk (ml)" stays, also in Italian, where the Dutch
// name stands in for the missing translation. The text of a translation ends at its first child
// element, so "ignored" is dropped.
TEST(LoadIngredients, ReadsNamesAndTranslationsInCatalogueOrder) {
    const NameLists lists = load(R"~(<c>
      <ingredient name="Bloem (g)"><translations>
        <translation lang="FR">Farine (g)</translation><translation lang="EN">Flour (g)</translation>
        <translation lang="DE">Mehl (g)</translation><translation lang="ES">Harina (g)</translation>
        <translation lang="IT">Farina (g)</translation></translations></ingredient>
      <ingredient name=" Melk (ml)" lang="NL"><translations>
        <translation lang="EN">Milk (ml)<note/>ignored</translation></translations></ingredient>
    </c>)~");
    EXPECT_EQ(names(lists, Lang::NL), QStringList({"Bloem (g)", " Melk (ml)"}));
    EXPECT_EQ(names(lists, Lang::EN), QStringList({"Flour (g)", "Milk (ml)"}));
    EXPECT_EQ(names(lists, Lang::IT), QStringList({"Farina (g)", " Melk (ml)"}));
}

TEST(LoadIngredients, SkipsEntriesThatAreNotDutchCatalogueEntries) {
    // Two entries remain. An empty lang counts as Dutch, like a missing one, and a name of three
    // spaces is not empty, so it is kept. "Deep" is left out because it is not a direct child of
    // the root.
    const NameLists lists = load(R"~(<c>
      <ingredient name="Suiker" lang="FR"/>
      <ingredient><translations><translation lang="EN">Salt</translation></translations></ingredient>
      <ingredient name=""/>
      <other name="Gist"/>
      <group><ingredient name="Deep"/></group>
      <ingredient name="Zout" lang=""/>
      <ingredient name="   "/>
    </c>)~");
    EXPECT_EQ(names(lists, Lang::NL), QStringList({"Zout", "   "}));
    EXPECT_EQ(names(lists, Lang::EN), QStringList({"Zout", "   "}));
}

// The six lists stay aligned whatever the translations hold, so position i
// is one ingredient in every language.
TEST(LoadIngredients, KeepsTheListsAlignedWhenTranslationsAreOffOrMissing) {
    // For "Boter (g)", the codes "nl" and "PT" match no language, and the NL translation does not
    // replace the name attribute. The empty French text falls back to the Dutch name, and the
    // first of the two English texts is taken. German comes from a second translations element,
    // which counts too, but the Spanish one lies inside another element and does not.
    const NameLists lists = load(R"~(<c>
      <ingredient name="Boter (g)"><translations>
        <translation lang="nl">boter</translation><translation lang="PT">Manteiga</translation>
        <translation lang="NL">Boter</translation><translation lang="FR"></translation>
        <translation lang="EN">Butter (g)</translation><translation lang="EN">Second</translation>
      </translations><translations><translation lang="DE">Butter (g) </translation></translations>
      <deep><translations><translation lang="ES">Mantequilla</translation></translations></deep>
      </ingredient>
      <ingredient name="Ei (st)"><translations><translation lang="DE"> </translation></translations>
      </ingredient>
    </c>)~");
    for (Lang lang : LANGUAGES)
        EXPECT_EQ(names(lists, lang).size(), 2) << code_of(lang).toStdString();
    EXPECT_EQ(names(lists, Lang::NL), QStringList({"Boter (g)", "Ei (st)"}));
    EXPECT_EQ(names(lists, Lang::FR), QStringList({"Boter (g)", "Ei (st)"}));
    EXPECT_EQ(names(lists, Lang::EN), QStringList({"Butter (g)", "Ei (st)"}));
    // Only an empty text falls back to Dutch. A single space is a translation, and the space at
    // the end of "Butter (g) " is not trimmed.
    EXPECT_EQ(names(lists, Lang::DE), QStringList({"Butter (g) ", " "}));
    EXPECT_EQ(names(lists, Lang::ES), QStringList({"Boter (g)", "Ei (st)"}));
}

TEST(LoadIngredients, RefusesNamesThatCannotKeyAnAmountField) {
    struct Case {
        const char* name;
        std::string xml;
        std::string expected;
    };
    // One character over the limit, the shortest name that is refused for its length. The message
    // quotes only its first MAX_QUOTED_CHARS characters.
    const std::string long_name(MAX_NAME_CHARS + 1, 'x');
    const std::string shown = std::string(MAX_QUOTED_CHARS, 'x') + "…";
    // The place is that of the ingredient tag, also when a translation is at fault, with lines
    // from 1 and columns from 0. For a duplicate it is the later entry: in the first case <c>
    // takes 3 characters and the first entry 25, so the second stands at column 28. In the last
    // case &#x85; counts as its 6 source characters, which gives 34.
    const Case cases[] = {
        {"duplicate_dutch", R"~(<c><ingredient name="Zout"/><ingredient name="Zout"/></c>)~",
         "The NL ingredient name \"Zout\" (line 1, column 28) is used by an earlier ingredient"},
        {"duplicate_translation", R"~(<c>
           <ingredient name="A"><translations><translation lang="EN">Salt</translation></translations></ingredient>
           <ingredient name="B"><translations><translation lang="EN">Salt</translation></translations></ingredient>
         </c>)~",
         "The EN ingredient name \"Salt\" (line 3, column 11) is used by an earlier ingredient"},
        {"extra_key", R"~(<c><ingredient name="extra 2"/></c>)~",
         "The NL ingredient name \"extra 2\" (line 1, column 3) is reserved for an extra row"},
        {"long_dutch_name", "<c><ingredient name=\"" + long_name + "\"/></c>",
         "The NL ingredient name \"" + shown +
             "\" (line 1, column 3) is longer than 200 characters"},
        {"long_translation",
         "<c><ingredient name=\"Zout\"/>\n<ingredient name=\"Suiker\"><translations>"
         "<translation lang=\"IT\">" +
             long_name + "</translation></translations></ingredient></c>",
         "The IT ingredient name \"" + shown +
             "\" (line 2, column 0) is longer than 200 characters"},
        {"invisible_characters_shown",
         "<c><ingredient name=\"Zout&#x85;\"/><ingredient name=\"Zout&#x85;\"/></c>",
         "The NL ingredient name \"Zout<U+0085>\" (line 1, column 34) is used by an earlier "
         "ingredient"},
    };
    for (const Case& c : cases) {
        Result<NameLists> lists = load_ingredients(parse_ok(c.xml.c_str()));
        ASSERT_FALSE(lists.ok()) << c.name;
        EXPECT_EQ(lists.error(), QString::fromStdString(c.expected)) << c.name;
    }
}

// The limit counts characters: a name of 200 breads (400 UTF-16 units) is
// within it.
TEST(LoadIngredients, NamesUpToTheLimitAreKept) {
    // The bread needs two UTF-16 units, so the constructor that repeats one QChar, as used for
    // limit below, cannot build this string.
    QString breads;
    for (int i = 0; i < MAX_NAME_CHARS; ++i)
        breads += QString::fromUtf8("🍞");
    const QString limit(MAX_NAME_CHARS, u'x');
    const QByteArray xml = "<c><ingredient name=\"" + limit.toUtf8() +
                           "\"><translations><translation lang=\"EN\">" + breads.toUtf8() +
                           "</translation></translations></ingredient></c>";
    const NameLists lists = load(xml.constData());
    EXPECT_EQ(names(lists, Lang::NL), QStringList{limit});
    EXPECT_EQ(names(lists, Lang::EN), QStringList{breads});
}

namespace {

// The marks (g) and (ml) go in either case and at any place, with the white space around them,
// no-break space and tab included: "Boter (g) zacht" becomes "boterzacht". Other brackets such as
// (st) stay, and a name of marks alone gives an empty key. A capital sigma becomes "ς" at the end
// of a word and "σ" elsewhere. "IRMIK" is the entry that Turkish rules would change, to a word
// with dotless letters.
const std::pair<const char*, const char*> NORMALISED_NAMES[] = {
    {"Suiker (G)", "suiker"},
    {"Water(ml)", "water"},
    {"Zout", "zout"},
    {"Melk (Ml)", "melk"},
    {"Boter (g) zacht", "boterzacht"},
    {"Room\u00a0(ml)\t", "room"},
    {"ÉPEAUTRE (g)", "épeautre"},
    {"Ei (st)", "ei (st)"},
    {"(g)(ml)", ""},
    {"ΌΣΟΣ", "όσος"},
    {"ΓΆΛΑ ΚΑΤΣΊΚΑΣ (ml)", "γάλα κατσίκας"},
    {"IRMIK (g)", "irmik"},
};

void expect_normalised_names() {
    for (const auto& [name, key] : NORMALISED_NAMES)
        EXPECT_EQ(normalize_ingredient_name(QString::fromUtf8(name)), QString::fromUtf8(key))
            << name;
}

} // namespace

TEST(NormalizeIngredientName, StripsUnitMarksWithTheirWhiteSpaceAndLowerCases) {
    expect_normalised_names();
}

// The program runs in the user's locale, and a Turkish one lower-cases "I"
// to a dotless "ı": the keys must not follow it.
TEST(NormalizeIngredientName, IgnoresATurkishLocale) {
    const panuvo::testing::ProcessLocale turkish("tr_TR.UTF-8");
    ASSERT_TRUE(turkish.active()) << "tr_TR.UTF-8 is missing (locales-all)";
    // Shows that the C library and Qt have both taken up the Turkish rules. Without these two
    // checks the table could pass with the locale not in force.
    ASSERT_EQ(std::towlower(L'I'), L'\u0131');
    ASSERT_EQ(QLocale().toLower(QStringLiteral("I")), QStringLiteral("\u0131"));
    expect_normalised_names();
}
