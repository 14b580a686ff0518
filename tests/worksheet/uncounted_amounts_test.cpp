#include "worksheet/uncounted_amounts.h"
#include "worksheet/uncounted_note.h"

#include <QString>
#include <gtest/gtest.h>

using namespace panuvo;

TEST(UncountedAmounts, TypedTextThatCountsZeroAndNothingElse) {
    struct Case {
        const char* name;
        const char* text;
        bool uncounted;
    };
    const Case cases[] = {
        {"unit_typed_along", "500g", true},
        {"thousands_blank", "1 000", true},
        {"thousands_comma", "1.250,5", true},
        {"negative", "-200", true},
        {"word", "abc", true},
        {"infinity", "inf", true},
        {"not_a_number", "nan", true},
        {"empty", "", false},
        {"blanks_only", "  ", false},
        {"zero", "0", false},
        {"negative_zero", "-0", false},
        {"decimal_comma", "1,5", false},
        {"blanks_around", " 12 ", false},
        {"exponent", "1e3", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(is_uncounted_amount(QString::fromUtf8(c.text)), c.uncounted) << c.name;
}

TEST(UncountedAmounts, NoteInEveryLanguage) {
    const std::pair<Lang, const char*> notes[] = {
        {Lang::NL, "geen getal: telt als 0"},         {Lang::FR, "pas un nombre : compte pour 0"},
        {Lang::EN, "not a number: counts as 0"},      {Lang::DE, "keine Zahl: zählt als 0"},
        {Lang::ES, "no es un número: cuenta como 0"}, {Lang::IT, "non è un numero: conta come 0"}};
    for (const auto& [lang, note] : notes)
        EXPECT_EQ(uncounted_note(lang), QString::fromUtf8(note)) << note;
}
