#include "worksheet/sheet_totals.h"

#include "numbers/numbers.h"
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace panuvo;

namespace {
// The texts a rescale writes.
std::vector<QString> texts_of(const RescaledAmounts& rescaled) {
    std::vector<QString> texts;
    for (const double amount : rescaled.amounts)
        texts.push_back(display_number(amount));
    return texts;
}
} // namespace

TEST(AmountOf, UnreadableAndNegativeCountZero) {
    const std::pair<const char*, double> cases[] = {{"1,5", 1.5}, {"abc", 0},       {"", 0},
                                                    {"-5", 0},    {" 12.5 ", 12.5}, {"1e2", 100}};
    for (const auto& [text, amount] : cases)
        EXPECT_EQ(amount_of(QString::fromUtf8(text)), amount) << text;
}

TEST(SheetTotal, AppliesFactorsOnlyWhereTheRowHasOne) {
    const ConversionMap factors{{"Melk (ml)", 2.0}, {"Ei (st)", 50.0}};
    const std::vector<RowText> rows{
        {"Melk (ml)", "100"}, {"Ei (st)", "-2"}, {"Bloem (g)", "500"}, {"extra 1", "30"}};
    EXPECT_EQ(sheet_total(rows, factors), 730.0);
}

TEST(TotalNumberText, RoundsToTwoDecimalsBeforeWriting) {
    EXPECT_EQ(total_number_text(0.1 + 0.2), "0.3");
    EXPECT_EQ(total_number_text(0), "0.0");
    EXPECT_EQ(total_number_text(734.499), "734.5");
}

TEST(RescaledAmounts, ScalesEveryAmountIncludingUnreadableOnes) {
    const ConversionMap factors{{"Melk (ml)", 2.0}};
    const std::vector<RowText> rows{
        {"Bloem (g)", "250"}, {"Melk (ml)", "125"}, {"Zout", "abc"}, {"extra 1", "-3"}};
    // Current total 250 + 2 × 125 = 500; a new total of 750 scales by 1.5.
    const RescaledAmounts rescaled = rescaled_amounts(rows, factors, 750);
    ASSERT_EQ(rescaled.error, std::nullopt);
    EXPECT_EQ(texts_of(rescaled), (std::vector<QString>{"375.0", "187.5", "0.0", "0.0"}));
}

TEST(RescaledAmounts, RoundsEachAmountToTwoDecimals) {
    const RescaledAmounts rescaled = rescaled_amounts({{"a", "1"}, {"b", "2"}}, {}, 1);
    ASSERT_EQ(rescaled.error, std::nullopt);
    EXPECT_EQ(texts_of(rescaled), (std::vector<QString>{"0.33", "0.67"}));
}

TEST(RescaledAmounts, RefusesAZeroTotal) {
    EXPECT_EQ(rescaled_amounts({{"a", "0"}, {"b", "x"}}, {}, 100).error, Key::error_zero);
    EXPECT_EQ(rescaled_amounts(std::vector<RowText>{}, {}, 100).error, Key::error_zero);
}

// Each number reads, but the sums or products overflow: the sheet keeps its
// amounts instead of getting inf or nan. A current total that overflows is
// the total too large to compute, as calculating it says; a new total that
// the rows cannot reach is error_value.
TEST(RescaledAmounts, RefusesWhatIsNotFinite) {
    constexpr double INF = std::numeric_limits<double>::infinity();
    constexpr double MAX = std::numeric_limits<double>::max();
    const struct {
        const char* name;
        std::vector<RowText> rows;
        ConversionMap factors;
        double new_total;
        bool total_too_large; // else error_value
    } cases[] = {
        {"current_total_overflows", {{"a", "1e308"}, {"b", "1e308"}}, {}, 100, true},
        {"weight_overflows", {{"Ei (st)", "1e300"}}, {{"Ei (st)", 1e10}}, 100, true},
        {"new_total_infinite", {{"a", "100"}}, {}, INF, false},
        {"new_total_not_a_number", {{"a", "100"}}, {}, std::nan(""), false},
        {"scale_overflows", {{"a", "1e-300"}}, {}, 1e100, false},
        {"amount_overflows", {{"Gist", "1e300"}}, {{"Gist", 1e-10}}, 1e308, false},
        // Each new weight is finite, but their rounded products add up past
        // the largest double.
        {"new_weights_overflow_together",
         {{"a", "0.1"}, {"b", "1"}},
         {{"a", 0.1}, {"b", 1.3}},
         MAX,
         false},
    };
    for (const auto& c : cases) {
        const RescaledAmounts rescaled = rescaled_amounts(c.rows, c.factors, c.new_total);
        EXPECT_EQ(rescaled.total_too_large, c.total_too_large) << c.name;
        EXPECT_EQ(rescaled.error,
                  c.total_too_large ? std::nullopt : std::optional(Key::error_value))
            << c.name;
        EXPECT_TRUE(rescaled.amounts.empty()) << c.name;
    }
}

TEST(RescaledAmounts, LargestFiniteAmountsStillRescale) {
    const RescaledAmounts rescaled = rescaled_amounts({{"a", "1"}, {"b", "1"}}, {}, 1.6e308);
    ASSERT_EQ(rescaled.error, std::nullopt);
    EXPECT_EQ(texts_of(rescaled), (std::vector<QString>{"8e+307", "8e+307"}));
}

// The rescale shows the total of its new texts without reading them again:
// it must be the total that reading them gives, also where a negative factor
// makes an amount negative (it counts 0) and where an amount stays -0.
TEST(RescaledAmounts, TotalIsThatOfTheNewTexts) {
    const struct {
        const char* name;
        std::vector<RowText> rows;
        ConversionMap factors;
        double new_total;
    } cases[] = {
        {"thirds", {{"a", "1"}, {"b", "2"}, {"c", "0"}}, {}, 1},
        {"factors",
         {{"Melk (ml)", "125"}, {"Ei (st)", "3"}},
         {{"Melk (ml)", 1.03}, {"Ei (st)", 50}},
         977},
        {"negative_factor", {{"a", "100"}, {"b", "10"}}, {{"b", -20.0}}, 50},
        {"negative_zero", {{"a", "-0"}, {"b", "7"}}, {}, 3},
    };
    for (const auto& c : cases) {
        const RescaledAmounts rescaled = rescaled_amounts(c.rows, c.factors, c.new_total);
        ASSERT_EQ(rescaled.error, std::nullopt) << c.name;
        std::vector<RowText> written = c.rows;
        for (std::size_t i = 0; i < written.size(); ++i)
            written[i].text = display_number(rescaled.amounts[i]);
        EXPECT_EQ(rescaled.total, sheet_total(written, c.factors)) << c.name;
    }
}

// A reading is what each rule of a total takes from the text: its amount and
// the reason it counts for nothing.
TEST(ReadAmount, GivesTheAmountAndWhyItCountsNothing) {
    const struct {
        const char* text;
        double amount;
        Uncounted uncounted;
    } cases[] = {
        {"12,5", 12.5, Uncounted::no},    {" 3 ", 3, Uncounted::no},
        {"-200", 0, Uncounted::negative}, {"500g", 0, Uncounted::unreadable},
        {"", 0, Uncounted::no},           {"  ", 0, Uncounted::no},
    };
    for (const auto& c : cases) {
        const AmountReading reading = read_amount(QString::fromUtf8(c.text));
        EXPECT_EQ(reading.amount, c.amount) << c.text;
        EXPECT_EQ(reading.uncounted, c.uncounted) << c.text;
    }
}
