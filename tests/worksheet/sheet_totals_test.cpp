#include "worksheet/sheet_totals.h"

#include <gtest/gtest.h>

using namespace panuvo;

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
    const auto texts = rescaled_amounts(rows, factors, 750);
    ASSERT_TRUE(texts);
    EXPECT_EQ(*texts, (std::vector<QString>{"375.0", "187.5", "0.0", "0.0"}));
}

TEST(RescaledAmounts, RoundsEachAmountToTwoDecimals) {
    const auto texts = rescaled_amounts({{"a", "1"}, {"b", "2"}}, {}, 1);
    ASSERT_TRUE(texts);
    EXPECT_EQ(*texts, (std::vector<QString>{"0.33", "0.67"}));
}

TEST(RescaledAmounts, RefusesAZeroTotal) {
    EXPECT_FALSE(rescaled_amounts({{"a", "0"}, {"b", "x"}}, {}, 100));
    EXPECT_FALSE(rescaled_amounts({}, {}, 100));
}
