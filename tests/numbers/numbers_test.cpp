/*
 * Checks how numbers are read, displayed and rounded, first against tables of named cases, then
 * against generated numbers whose right answers come from reference definitions or
 * std::from_chars. Each table is checked through an expect_ function that is shared by its
 * parameterised test and the locale test, so a case added to a table is also run under a decimal
 * comma. The random generators have fixed seeds, so that a failure comes back on the next run.
 */
#include "numbers/numbers.h"

#include "support/number_definitions.h"
#include "support/process_locale.h"
#include "support/qt_printers.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace panuvo;
using panuvo::testing::plain_display_by_definition;
using panuvo::testing::round2_by_definition;

namespace {

struct ReadCase {
    // Becomes part of the test's name, so it must be unique in its table and hold only letters,
    // digits and underscores.
    const char* name;
    const char* text;
    // Empty when the text must be refused, which keeps a refusal apart from a text that reads as
    // 0.
    std::optional<double> expected;
};

// The two ends of the range differ: 1e400 is refused, while 1e-400 reads as 0. The exponents of
// nineteen nines lie above 9223372036854775807, the largest 64-bit long, and must still end the
// same two ways.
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
    {"exponent_past_a_long", "1e9999999999999999999", std::nullopt},
    {"tiny_exponent_past_a_long", "1e-9999999999999999999", 0.0},
    {"unit_suffix", "500 g", std::nullopt},
    // Digits and one point take a shorter way, up to 32 characters; the
    // general reading takes the rest.
    {"single_digit", "7", 7},
    {"leading_zeros", "007.50", 7.5},
    {"two_points", "1.2.3", std::nullopt},
    {"point_then_comma", "1.2,3", std::nullopt},
    {"nearest_double_of_long_digits", "0.1000000000000000055511151231257827", 0.1},
    {"thirty_two_digits", "12345678901234567890123456789012", 12345678901234567890123456789012.0},
    {"thirty_three_digits", "123456789012345678901234567890123",
     123456789012345678901234567890123.0},
    {"digit_then_letter", "5x", std::nullopt},
};

// The name goes into the message because the locale test calls this in a plain loop, where the
// test's name does not tell the case.
void expect_read(const ReadCase& c) {
    EXPECT_EQ(read_number(QString::fromUtf8(c.text)), c.expected) << c.name;
}

// The instantiation below names its suite Cases/ReadNumber, so the plain TEST of the name
// ReadNumber forms a separate suite and does not mix two fixture classes in one.
class ReadNumber : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumber, FollowsTheGrammar) {
    expect_read(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadNumber, ::testing::ValuesIn(READ_CASES),
                         [](const auto& info) { return info.param.name; });

// A value too small for a double keeps its sign: -1e-400 is -0.
TEST(ReadNumber, ReadsAValueTooSmallForADoubleAsZeroOfItsSign) {
    for (const char* text : {"-1e-400", "-0.0000e-9999999999999999999", "1e-400"}) {
        const std::optional<double> value = read_number(QString::fromLatin1(text));
        ASSERT_TRUE(value) << text;
        EXPECT_EQ(*value, 0.0) << text;
        // 0.0 and -0.0 compare equal, so only the sign bit can tell them apart.
        EXPECT_EQ(std::signbit(*value), text[0] == '-') << text;
    }
}

TEST(ReadPlainNumber, RefusesCommasButAcceptsSurroundingBlanks) {
    EXPECT_EQ(read_plain_number(u" 1.03 "), 1.03);
    EXPECT_FALSE(read_plain_number(u"1,03"));
}

// A number too large for a double is told from a text that is no number,
// by both rules; only the typed rule takes a comma for the point.
TEST(NumberTooLarge, IsANumberBeyondTheLargestDoubleAndNothingElse) {
    // The largest double, about 1.8e308, has 309 digits before the point, so 400 nines pass it
    // without any exponent.
    const QString four_hundred_digits = QString(400, u'9');
    const struct {
        const char* name;
        QString text;
        bool typed;
        bool plain;
    } cases[] = {
        {"just_past_the_largest", "1.8e308", true, true},
        {"negative", "-1.8e308", true, true},
        {"four_hundred_digits", four_hundred_digits, true, true},
        {"four_hundred_digits_and_decimals", four_hundred_digits + ".25", true, true},
        {"blanks_around", " 1e400\t", true, true},
        {"exponent_past_a_long", "1e9999999999999999999", true, true},
        {"decimal_comma", "1,8e308", true, false},
        {"the_largest", "1.7976931348623157e308", false, false},
        {"large_but_held", "1e308", false, false},
        {"too_small", "1e-400", false, false},
        {"small_digits_large_exponent_held", "0.001e310", false, false},
        {"letters_after", "1e400g", false, false},
        {"infinity", "inf", false, false},
        {"word", "abc", false, false},
        {"empty", "", false, false},
    };
    // The value decides, not the exponent as written: 0.001e310 is 1e307 and fits, though 310
    // alone would be out of range. With a comma, 1,8e308 is too large by the typed rule and no
    // number at all by the plain one.
    for (const auto& c : cases) {
        EXPECT_EQ(number_too_large(c.text), c.typed) << c.name;
        EXPECT_EQ(plain_number_too_large(c.text), c.plain) << c.name;
        // What is too large must also be refused by read_number. The reverse does not hold: "abc"
        // is refused without being too large.
        if (c.typed) {
            EXPECT_EQ(read_number(c.text), std::nullopt) << c.name;
        }
    }
}

struct DisplayCase {
    const char* name;
    double value;
    const char* expected;
};

// Plain notation runs from 1e-4 up to, but not including, 1e16, and the cases stand on both sides
// of each limit: 9999999999999998 is the last double below 1e16. Outside it the exponent has a
// sign and at least two digits, as in 1.5e-05.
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
    {"two_digit_exponent", 1e-10, "1e-10"},
    {"largest_plain", 9999999999999998.0, "9999999999999998.0"},
    {"from_1e16", 1e16, "1e+16"},
    {"mantissa_digits", 1.25e17, "1.25e+17"},
    {"three_digit_exponent", 1e300, "1e+300"},
    {"tiny_three_digit_exponent", 5e-324, "5e-324"},
    {"million", 1e6, "1000000.0"},
};

void expect_display(const DisplayCase& c) {
    EXPECT_EQ(display_number(c.value), QString::fromLatin1(c.expected)) << c.name;
}

class DisplayNumber : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayNumber, WritesShortestRoundTripDigits) {
    expect_display(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, DisplayNumber, ::testing::ValuesIn(DISPLAY_CASES),
                         [](const auto& info) { return info.param.name; });

// Covers the exponent form too: 1e22 is displayed as 1e+22, so the reader has to take the plus
// sign that the display writes.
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

// The stored double is rounded, not the decimal in the source: 2.675 is held slightly below itself
// and gives 2.67. Only values held exactly can tie, and those go to the even digit: 0.125 to 0.12,
// 0.375 to 0.38.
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

// Both functions get the unrounded value, so two_decimals must round correctly by itself. The
// comparison is exact: round2 has to return the very double that the literal stands for.
void expect_rounded(const RoundCase& c) {
    EXPECT_EQ(round2(c.value), c.rounded) << c.name;
    EXPECT_EQ(two_decimals(c.value), QString::fromLatin1(c.fixed)) << c.name;
}

class TwoDecimals : public ::testing::TestWithParam<RoundCase> {};

TEST_P(TwoDecimals, RoundsTheExactValueTiesToEven) {
    expect_rounded(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, TwoDecimals, ::testing::ValuesIn(ROUND_CASES),
                         [](const auto& info) { return info.param.name; });

// Amounts as a rescale makes them, of every size a sheet may hold and on both
// sides of the sizes where the rounding changes its way, and numbers next to
// them, next to ties of the hundredths and of no particular form.
std::vector<double> numbers_of_every_form() {
    std::mt19937_64 random(20261219);
    std::vector<double> numbers;
    // Each pass widens the range tenfold, so small amounts are as well covered as large ones: 3
    // digits give up to 999 cents, or 9.99, and 16 digits reach nearly 1e14.
    for (int digits = 1; digits <= 16; ++digits) {
        std::uniform_int_distribution<long long> cents(0, (long long)std::pow(10.0, digits) - 1);
        for (int i = 0; i < 4000; ++i) {
            const double amount = double(cents(random)) / 100;
            // Half a cent past a whole number of cents: 12 gives 0.125, an exact tie, while 13
            // gives 0.135, which a double can only come close to.
            const double tie = (double(cents(random)) + 0.5) / 100;
            for (const double v : {amount, tie})
                for (const double near : {v, std::nextafter(v, 0.0), std::nextafter(v, 1e300)})
                    numbers.insert(numbers.end(), {near, -near});
        }
    }
    // Spreads the numbers evenly over the powers of ten, from below 1e-4 to above 1e16, the two
    // limits of plain notation.
    std::uniform_real_distribution<double> exponent(-6, 17);
    for (int i = 0; i < 40000; ++i)
        numbers.push_back(std::pow(10.0, exponent(random)));
    // 4503599627370496 is 2 to the power 52, from where doubles have no fraction; divided by 100
    // it is the amount whose hundredfold reaches that size. The neighbours of 0.0 add the smallest
    // double above zero, and the negation adds -0.0.
    for (const double edge : {1e13, 1e15, 4503599627370496.0 / 100, 0.005, 0.015, 0.0})
        for (const double near : {edge, std::nextafter(edge, 0.0), std::nextafter(edge, 1e300)})
            numbers.insert(numbers.end(), {near, -near});
    return numbers;
}

TEST(NumberRules, RoundAndDisplayEveryFormAsTheirDefinitionsSay) {
    int wrong = 0;
    for (const double value : numbers_of_every_form()) {
        const double expected = round2_by_definition(value);
        const double rounded = round2(value);
        if (rounded != expected || std::signbit(rounded) != std::signbit(expected))
            ADD_FAILURE() << "round2(" << value << ") = " << rounded << ", not " << expected;
        // The reference display is compared only where plain notation applies; zero lies below the
        // lower limit and is let in by name.
        const double magnitude = std::fabs(value);
        if ((magnitude >= 1e-4 && magnitude < 1e16) || magnitude == 0)
            if (display_number(value) != plain_display_by_definition(value))
                ADD_FAILURE() << display_number(value).toStdString() << " for "
                              << plain_display_by_definition(value).toStdString();
        if (::testing::Test::HasFailure() && ++wrong > 20)
            return;
    }
}

// Decimals of digits and a point, the form of nearly every amount: each
// reads as the nearest double, which from_chars gives by its definition.
TEST(NumberRules, ReadPlainDecimalsAsTheNearestDouble) {
    std::mt19937_64 random(20261219);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> length(1, 32);
    int wrong = 0;
    for (int i = 0; i < 200000 && wrong < 20; ++i) {
        std::string text(std::size_t(length(random)), '0');
        // The remainder is less than the length, so at least one place is left for a random digit:
        // a draw of 7 for a text of 5 characters gives 2 leading zeros.
        const std::size_t zeros = std::size_t(digit(random)) % text.size();
        for (std::size_t c = zeros; c < text.size(); ++c)
            text[c] = char('0' + digit(random));
        // Three texts in four get a point in place of one digit, which keeps the length within 32.
        // It may fall first or last, as in ".5" and "5.", and both forms must read.
        if (i % 4 != 0)
            text[std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(random)] = '.';
        // A text of one character may have become a lone point, which is no number.
        if (text == ".")
            continue;
        double expected = 0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        const std::optional<double> read = read_number(QString::fromLatin1(text));
        // An empty result differs from every double, so a refusal counts as wrong and is printed
        // as -1, which no text here can mean as none has a minus sign. ++wrong is never 0 and is
        // there to count.
        if (read != expected && ++wrong)
            ADD_FAILURE() << text << " reads as " << read.value_or(-1) << ", not " << expected;
    }
}

// The program runs in the user's locale (Qt takes it at start), where a
// decimal comma and a point for thousands must not change a single case.
TEST(NumberRules, IgnoreALocaleWithADecimalComma) {
    const panuvo::testing::ProcessLocale german("de_DE.UTF-8");
    // Without the locale the tables would run under the old one and prove nothing, so its absence
    // ends the test as a failure.
    ASSERT_TRUE(german.active()) << "de_DE.UTF-8 is missing (locales-all)";
    // The locale is in force for the C library and for Qt alike.
    ASSERT_EQ(std::stod("2,5"), 2.5);
    char printed[16] = {};
    std::snprintf(printed, sizeof printed, "%g", 2.5);
    ASSERT_STREQ(printed, "2,5");
    ASSERT_EQ(QLocale().toString(2.5), "2,5");

    for (const ReadCase& c : READ_CASES)
        expect_read(c);
    EXPECT_EQ(read_plain_number(u" 1.03 "), 1.03);
    EXPECT_FALSE(read_plain_number(u"1,03"));
    for (const DisplayCase& c : DISPLAY_CASES)
        expect_display(c);
    for (const RoundCase& c : ROUND_CASES)
        expect_rounded(c);
}

} // namespace
