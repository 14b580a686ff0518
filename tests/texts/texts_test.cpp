/*
 * Looks up the interface texts through `text` and checks that none is empty, that certain keys end
 * as they must, and that samples match character for character. Further tests cover the sentence
 * `xml_error` fills in and the mapping between languages and codes. The loops cast 0 to KEY_COUNT
 * - 1 to Key, so they rely on keys numbered without gaps.
 */
#include "texts/texts.h"

#include <gtest/gtest.h>

using namespace panuvo;

namespace {

// The size must match the list: with one key too few, the last element would silently become
// Key(0) and count as an introducer.
constexpr std::array<Key, 9> VALUE_INTRODUCERS{
    Key::total,          Key::newtotal,   Key::multiply_by, Key::divide_by,   Key::recipe_label,
    Key::language_label, Key::pdf_prompt, Key::pdf_saved,   Key::print_prompt};

bool introduces_value(Key key) {
    return std::find(VALUE_INTRODUCERS.begin(), VALUE_INTRODUCERS.end(), key) !=
           VALUE_INTRODUCERS.end();
}

} // namespace

TEST(Texts, EveryKeyHasTextInEveryLanguage) {
    for (Lang lang : LANGUAGES)
        for (int k = 0; k < KEY_COUNT; ++k)
            EXPECT_FALSE(text(lang, Key(k)).isEmpty()) << code_of(lang).toStdString() << k;
}

// Fails both ways: for a listed key without the ending and for an unlisted key that has it.
TEST(Texts, OnlyTheNineValueIntroducersEndInBlankColon) {
    for (Lang lang : LANGUAGES)
        for (int k = 0; k < KEY_COUNT; ++k)
            EXPECT_EQ(text(lang, Key(k)).endsWith(u" :"), introduces_value(Key(k)))
                << code_of(lang).toStdString() << " key " << k;
}

TEST(Texts, TextsKeepTheirExactCharacters) {
    struct Case {
        Lang lang;
        Key key;
        const char* expected;
    };
    const Case cases[] = {
        {Lang::EN, Key::error_title, "Error"},
        {Lang::ES, Key::error_title, "Error"},
        {Lang::NL, Key::reset, "Reset"},
        {Lang::FR, Key::title, "Calculateur d'ingrédients"},
        {Lang::DE, Key::close, "Schließen"},
        {Lang::IT, Key::multiplication_label, " x "},
        {Lang::NL, Key::value_label, " g "},
        {Lang::EN, Key::total, "Total weight :"},
        {Lang::ES, Key::recipe_header,
         "Algunas recetas básicas. ¡Haga clic en una receta para seleccionarla !"},
        {Lang::NL, Key::title, "Ingrediënten Calculator"},
        {Lang::IT, Key::error_zero, "Il peso totale attuale è 0. Impossibile ricalcolare."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(c.lang, c.key), QString::fromUtf8(c.expected)) << c.expected;
}

TEST(Texts, RecipeHeadersEndInBlankExclamationMark) {
    for (Lang lang : LANGUAGES)
        EXPECT_TRUE(text(lang, Key::recipe_header).endsWith(u" !"));
}

// In the last case, two replacements in turn would go wrong: once {file} had become "{error}",
// filling {error} would give "Error loading {file}: {file}".
TEST(Texts, XmlErrorFillsBothPlaceholdersByName) {
    EXPECT_EQ(xml_error(Lang::EN, "Panuvo3.xml", "File not found at /opt/p/Panuvo3.xml"),
              "Error loading Panuvo3.xml: File not found at /opt/p/Panuvo3.xml");
    EXPECT_EQ(xml_error(Lang::FR, "a.xml", "b"), "Erreur lors du chargement de a.xml : b");
    // A value that looks like a placeholder is not filled again.
    EXPECT_EQ(xml_error(Lang::EN, "{error}", "{file}"), "Error loading {error}: {file}");
}

TEST(Texts, LanguageCodesRoundTripAndAreCaseSensitive) {
    // Two languages sharing a code would fail here, since one code can lead back to only one of
    // them.
    for (Lang lang : LANGUAGES)
        EXPECT_EQ(lang_from_code(code_of(lang)), lang);
    EXPECT_FALSE(lang_from_code(u"nl"));
    EXPECT_FALSE(lang_from_code(u"XX")); // no language's code
    EXPECT_FALSE(lang_from_code(u""));
}
