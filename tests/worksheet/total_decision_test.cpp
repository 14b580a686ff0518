/*
 * Runs decide_total over a table of sheets and compares its verdict and text, then checks the
 * refusal message in the interface languages. One Case table drives the parameterised test: a null
 * `shown` expects a refusal, other values the exact text.
 */
#include "worksheet/total_decision.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace panuvo;

namespace {

struct Case {
    const char* name;
    std::vector<RowText> rows;
    ConversionMap factors;
    const char* shown; // nullptr: refused as too large
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Egg rows weigh 50 g a piece; the negative factor stands for a data file
// that holds one (the reader takes any number).
const ConversionMap FACTORS{{"Ei (st)", 50.0}, {"Melk (ml)", 2.0}, {"Odd", -1e308}};

// 1e308 pieces × 50 overflow to inf, and 2 × -1e308 to -inf; together they add up to nan, which is
// refused too. "-1e308" eggs count 0 before the factor applies, so that sheet totals 5.
const Case CASES[] = {
    {"all_zero", {{"Bloem (g)", "0"}, {"extra 1", "0"}}, FACTORS, "0.0"},
    {"factors_and_rounding", {{"Melk (ml)", "100"}, {"Bloem (g)", "0.1"}}, FACTORS, "200.1"},
    {"unreadable_and_negative_count_zero",
     {{"Bloem (g)", "abc"}, {"Ei (st)", "-1e308"}, {"extra 1", "5"}},
     FACTORS,
     "5.0"},
    {"largest_double",
     {{"Bloem (g)", "1.7976931348623157e308"}},
     FACTORS,
     "1.7976931348623157e+308"},
    {"large_negative_total_still_shows", {{"Odd", "1"}}, FACTORS, "-1e+308"},
    {"pieces_overflow", {{"Ei (st)", "1e308"}}, FACTORS, nullptr},
    {"rows_overflow_together", {{"Bloem (g)", "1e308"}, {"extra 1", "1e308"}}, FACTORS, nullptr},
    {"negative_overflow", {{"Odd", "2"}}, FACTORS, nullptr},
    {"opposite_overflows_give_not_a_number",
     {{"Ei (st)", "1e308"}, {"Odd", "2"}},
     FACTORS,
     nullptr},
};

class DecideTotal : public ::testing::TestWithParam<Case> {};

TEST_P(DecideTotal, ShowsAFiniteTotalOrRefusesIt) {
    const Case& c = GetParam();
    const TotalDecision decision = decide_total(c.rows, c.factors);
    EXPECT_EQ(decision.too_large, c.shown == nullptr);
    EXPECT_EQ(decision.number_text, c.shown ? QString(c.shown) : QString());
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DecideTotal, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return info.param.name; });

TEST(TotalTooLarge, SaysSoInEachLanguage) {
    EXPECT_EQ(total_too_large(Lang::EN),
              "The total weight is too large to compute. Check the amounts.");
    EXPECT_EQ(total_too_large(Lang::FR),
              "Le poids total est trop grand pour être calculé. Vérifiez les quantités.");
    QSet<QString> messages;
    for (const Lang lang : LANGUAGES)
        messages.insert(total_too_large(lang));
    // The set merges equal messages, so two languages sharing one text would make it too small.
    EXPECT_EQ(messages.size(), qsizetype(LANGUAGE_COUNT));
}

} // namespace
