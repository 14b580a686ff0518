/*
 * Pins how amounts travel between text and double: reading typed text, writing a double back, and
 * rounding to two decimals. Three tables feed parameterized suites, one row per test, and separate
 * tests cover the plain reader, the process locale and the round trip from double to text and
 * back. Text that is not a number reads as no value, which keeps it distinct from a real zero.
 */
#include "worksheet/numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

using namespace panuvo;

namespace {

// The name becomes part of the test's name, so within a table it must be unique and made of
// letters, digits and underscores. An empty expected value means the text is refused.
struct ReadCase {
    const char* name;
    const char* text;
    std::optional<double> expected;
};

// A comma or a point may mark the decimals, but only one mark is accepted: "1.250,5" is refused,
// not taken as 1250.5. The two ends of the range differ: 1e-400 is too small for a double and
// reads as 0, while 1e400 is too large and is refused.
const ReadCase READ_CASES[] = {
    {"integer", "500", 500},
    {"comma_decimal", "1,5", 1.5},
    {"point_decimal", "12.5", 12.5},
    {"leading_point", ".5", 0.5},
    {"trailing_point", "5.", 5},
    {"plus_sign", "+3", 3},
    {"minus_sign", "-5", -5},
    {"exponent", "1e3", 1000},
    {"signed_exponent", "2.5E-2", 0.025},
    {"surrounding_white_space", " \t42\n ", 42},
    {"tiny_underflows_to_zero", "1e-400", 0.0},
    {"empty", "", std::nullopt},
    {"blank", "   ", std::nullopt},
    {"letters", "abc", std::nullopt},
    {"thousands_separator", "1.250,5", std::nullopt},
    {"two_commas", "1,2,3", std::nullopt},
    {"lone_point", ".", std::nullopt},
    {"lone_sign", "-", std::nullopt},
    {"exponent_without_digits", "1e", std::nullopt},
    {"inner_blank", "1 000", std::nullopt},
    {"infinity", "inf", std::nullopt},
    {"infinity_word", "Infinity", std::nullopt},
    {"not_a_number", "nan", std::nullopt},
    {"underscores", "1_000", std::nullopt},
    {"hex", "0x10", std::nullopt},
    {"arabic_indic_digits", "\u0661\u0662", std::nullopt},
    {"too_large", "1e400", std::nullopt},
    {"unit_suffix", "500 g", std::nullopt},
};

class ReadNumber : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumber, FollowsTheGrammar) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(read_number(QString::fromUtf8(c.text)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadNumber, ::testing::ValuesIn(READ_CASES),
                         [](const auto& info) { return info.param.name; });

// The plain reader takes the point only, so "1,03" is refused here although read_number accepts a
// decimal comma.
TEST(ReadPlainNumber, RefusesCommasButAcceptsSurroundingBlanks) {
    EXPECT_EQ(read_plain_number(u" 1.03 "), 1.03);
    EXPECT_FALSE(read_plain_number(u"1,03"));
}

TEST(ReadNumber, IgnoresTheProcessLocale) {
    const char* old = std::setlocale(LC_ALL, nullptr);
    // Copied into a string because a later setlocale call may overwrite the buffer behind the
    // returned pointer.
    const std::string saved = old ? old : "C";
    // A failed setlocale leaves the locale as it was, so skipping here needs no restore. Either
    // locale writes decimals with a comma, which would show up if reading or display followed it.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma installed";
    // EXPECT rather than ASSERT: after a failure the test goes on to the line that restores the
    // locale for the tests that follow.
    EXPECT_EQ(read_number(u"2.5"), 2.5);
    EXPECT_EQ(display_number(2.5), "2.5");
    std::setlocale(LC_ALL, saved.c_str());
}

struct DisplayCase {
    const char* name;
    double value;
    const char* expected;
};

// Plain digits run from 1e-4 up to just below 1e16, and 9999999999999998 is the last double before
// that limit. Outside that range the text has an exponent with a sign and at least two digits.
// Whole numbers in plain form keep a ".0", and negative zero keeps its sign.
const DisplayCase DISPLAY_CASES[] = {
    {"whole_number", 500, "500.0"},
    {"one_decimal", 12.5, "12.5"},
    {"shortest_digits", 0.1 + 0.2, "0.30000000000000004"},
    {"three_tenths", 0.3, "0.3"},
    {"zero", 0.0, "0.0"},
    {"negative_zero", -0.0, "-0.0"},
    {"negative", -2.25, "-2.25"},
    {"smallest_plain", 1e-4, "0.0001"},
    {"below_plain", 1.5e-5, "1.5e-05"},
    {"largest_plain", 9999999999999998.0, "9999999999999998.0"},
    {"from_1e16", 1e16, "1e+16"},
    {"mantissa_digits", 1.25e17, "1.25e+17"},
    {"three_digit_exponent", 1e300, "1e+300"},
    {"tiny_three_digit_exponent", 5e-324, "5e-324"},
    {"million", 1e6, "1000000.0"},
};

class DisplayNumber : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayNumber, WritesShortestRoundTripDigits) {
    const DisplayCase& c = GetParam();
    EXPECT_EQ(display_number(c.value), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DisplayNumber, ::testing::ValuesIn(DISPLAY_CASES),
                         [](const auto& info) { return info.param.name; });

// The list includes 1e22, which is written with an exponent, so the reader must also accept the
// "e+22" form.
TEST(DisplayNumber, ReadsBackToTheSameDouble) {
    for (double v : {0.1, 1.0 / 3, 734.5, 1e-4, 123456789.123, 2.675, 1e22})
        EXPECT_EQ(read_number(display_number(v)), v);
}

struct RoundCase {
    const char* name;
    double value;
    double rounded;
    const char* fixed;
};

// Rounding looks at the stored binary value, not the decimal typed: 2.675 is stored slightly below
// the half and gives 2.67, and -1.005 likewise gives -1.00. Only a value stored exactly, such as
// 0.125 or 0.375, can be a true tie, and it goes to the even digit: 0.12 and 0.38.
const RoundCase ROUND_CASES[] = {
    {"stored_below_half", 2.675, 2.67, "2.67"},
    {"exact_tie_to_even_down", 0.125, 0.12, "0.12"},
    {"exact_tie_to_even_up", 0.375, 0.38, "0.38"},
    {"whole", 250, 250, "250.00"},
    {"half", 0.5, 0.5, "0.50"},
    {"sum_of_tenths", 0.1 + 0.2, 0.3, "0.30"},
    {"negative", -1.005, -1.0, "-1.00"},
    {"zero", 0, 0, "0.00"},
    {"large_never_exponent", 1e17, 1e17, "100000000000000000.00"},
};

class TwoDecimals : public ::testing::TestWithParam<RoundCase> {};

// round2 returns a double and two_decimals a text; both are checked on the same value so that they
// cannot drift apart.
TEST_P(TwoDecimals, RoundsTheExactValueTiesToEven) {
    const RoundCase& c = GetParam();
    EXPECT_EQ(round2(c.value), c.rounded);
    EXPECT_EQ(two_decimals(c.value), c.fixed);
}

INSTANTIATE_TEST_SUITE_P(Cases, TwoDecimals, ::testing::ValuesIn(ROUND_CASES),
                         [](const auto& info) { return info.param.name; });

} // namespace
