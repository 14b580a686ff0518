/*
 * Checks how typed text is classed as counted or not, and the note that tells the user why. The
 * first test gives texts to uncounted_amount and compares the reason; the second gives the reasons
 * to uncounted_note in the interface languages. Uncounted is the link between them: Uncounted::no
 * must give an empty note.
 */
#include "worksheet/uncounted_amounts.h"
#include "worksheet/uncounted_note.h"

#include <QString>
#include <gtest/gtest.h>

using namespace panuvo;

TEST(UncountedAmounts, TypedTextThatCountsZeroAndNothingElse) {
    struct Case {
        const char* name;
        const char* text;
        Uncounted why;
    };
    // The rows also fix which reason wins when two apply. A unit makes the text unreadable
    // whatever its sign or size ("-200g", "1e400g"), and too large goes before negative
    // ("-1e400"). Empty text, blanks and "-0" amount to zero without needing a reason.
    const Case cases[] = {
        {"unit_typed_along", "500g", Uncounted::unreadable},
        {"thousands_blank", "1 000", Uncounted::unreadable},
        {"thousands_comma", "1.250,5", Uncounted::unreadable},
        {"negative", "-200", Uncounted::negative},
        {"negative_comma", "-0,5", Uncounted::negative},
        {"negative_unit", "-200g", Uncounted::unreadable},
        {"word", "abc", Uncounted::unreadable},
        {"infinity", "inf", Uncounted::unreadable},
        {"not_a_number", "nan", Uncounted::unreadable},
        {"too_large_for_a_double", "1.8e308", Uncounted::too_large},
        {"too_large_in_digits", nullptr, Uncounted::too_large},
        {"too_large_with_a_comma", "1,8e308", Uncounted::too_large},
        {"too_large_exponent", "1e9999999999999999999", Uncounted::too_large},
        {"too_large_and_negative", "-1e400", Uncounted::too_large},
        {"too_large_with_a_unit", "1e400g", Uncounted::unreadable},
        {"empty", "", Uncounted::no},
        {"blanks_only", "  ", Uncounted::no},
        {"zero", "0", Uncounted::no},
        {"negative_zero", "-0", Uncounted::no},
        {"decimal_comma", "1,5", Uncounted::no},
        {"blanks_around", " 12 ", Uncounted::no},
        {"exponent", "1e3", Uncounted::no},
    };
    // About 1e400 written without an exponent, past the largest double of about 1.8e308. The row
    // with a null text stands for it.
    const QString four_hundred_digits(400, u'9');
    for (const Case& c : cases)
        EXPECT_EQ(uncounted_amount(c.text ? QString::fromUtf8(c.text) : four_hundred_digits), c.why)
            << c.name;
}

TEST(UncountedAmounts, NoteInEveryLanguage) {
    struct Notes {
        Lang lang;
        const char* unreadable;
        const char* too_large;
        const char* negative;
    };
    // Each row carries its own Lang, so the order here is free. Nothing ties the number of rows to
    // LANGUAGE_COUNT: a new language needs its row added by hand.
    const Notes notes[] = {
        {Lang::NL, "geen getal: telt als 0", "te groot: telt als 0", "negatief: telt als 0"},
        {Lang::FR, "pas un nombre : compte pour 0", "trop grand : compte pour 0",
         "négatif : compte pour 0"},
        {Lang::EN, "not a number: counts as 0", "too large: counts as 0", "negative: counts as 0"},
        {Lang::DE, "keine Zahl: zählt als 0", "zu groß: zählt als 0", "negativ: zählt als 0"},
        {Lang::ES, "no es un número: cuenta como 0", "demasiado grande: cuenta como 0",
         "negativo: cuenta como 0"},
        {Lang::IT, "non è un numero: conta come 0", "troppo grande: conta come 0",
         "negativo: conta come 0"}};
    for (const Notes& n : notes) {
        EXPECT_EQ(uncounted_note(n.lang, Uncounted::unreadable), QString::fromUtf8(n.unreadable));
        EXPECT_EQ(uncounted_note(n.lang, Uncounted::too_large), QString::fromUtf8(n.too_large));
        EXPECT_EQ(uncounted_note(n.lang, Uncounted::negative), QString::fromUtf8(n.negative));
        // Amounts that count, and empty fields, get no note.
        EXPECT_EQ(uncounted_note(n.lang, Uncounted::no), QString());
    }
}
