/*
 * Checks where lay_out_sheet puts the title, the listing lines and the total on A4 pages, with y
 * falling from the top of the page towards a bottom limit of 50. Fixed cases pin the page size, a
 * sheet without lines and the lengths around each page break; a last test sweeps the lengths 0 to
 * 120 against rules that hold for each line.
 */
#include "sharing/sheet_layout.h"

#include "listing_fixture.h"

#include <gtest/gtest.h>

using namespace panuvo;
using panuvo::testing::listing_of;

namespace {

// Positions to four decimals are within this of the exact ones.
constexpr double TOLERANCE = 1e-4;

// A4 is 210 by 297 mm, at 72 points to 25.4 mm: 210 * 72 / 25.4 = 595.2756. The top position lies
// 50 below the upper edge.
TEST(SheetLayout, A4PageFromTheExactMillimetres) {
    EXPECT_NEAR(PAGE_WIDTH, 595.2756, TOLERANCE);
    EXPECT_NEAR(PAGE_HEIGHT, 841.8898, TOLERANCE);
    EXPECT_NEAR(PAGE_TOP, 791.8898, TOLERANCE);
}

TEST(SheetLayout, AllZeroSheetHoldsTitleAndTotalOnOnePage) {
    const auto pages = lay_out_sheet("Brood", listing_of(0));
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].texts.size(), 2u);
    const PlacedText& title = pages[0].texts[0];
    const PlacedText& total = pages[0].texts[1];
    EXPECT_EQ(title.text, "Brood");
    EXPECT_EQ(title.font, PdfFont::HelveticaBold);
    EXPECT_EQ(title.size, 16);
    EXPECT_EQ(title.x, 50);
    EXPECT_NEAR(title.y, 791.8898, TOLERANCE);
    EXPECT_EQ(total.text, "Total weight : 0 g");
    EXPECT_EQ(total.font, PdfFont::HelveticaBold);
    EXPECT_EQ(total.size, 12);
    EXPECT_EQ(total.x, 50);
    // 40 below the title: 30 down to where a first line would stand, then 10 more.
    EXPECT_NEAR(total.y, 751.8898, TOLERANCE);
}

struct BreakCase {
    const char* name;
    int lines;
    std::size_t pages;
    std::size_t texts_on_last_page; // the total line included
    // When everything fits on one page, this is the title's position.
    double first_y_on_last_page;
    double total_y;
};

const BreakCase BREAK_CASES[] = {
    {"one_line", 1, 1, 3, 791.8898, 731.8898},
    {"first_page_not_yet_full", 35, 1, 37, 791.8898, 51.8898},
    {"total_alone_after_a_full_first_page", 36, 2, 1, 781.8898, 781.8898},
    {"second_page_begins_with_a_line", 37, 2, 2, 791.8898, 761.8898},
    {"total_below_the_bottom_of_a_later_page", 36 + 37, 2, 38, 791.8898, 41.8898},
    {"total_alone_after_a_full_later_page", 36 + 38, 3, 1, 781.8898, 781.8898},
};

class SheetLayoutBreaks : public ::testing::TestWithParam<BreakCase> {};

TEST_P(SheetLayoutBreaks, PlacesTheTotalLine) {
    const BreakCase& c = GetParam();
    const auto pages = lay_out_sheet("Brood", listing_of(c.lines));
    ASSERT_EQ(pages.size(), c.pages);
    const auto& last = pages.back().texts;
    ASSERT_EQ(last.size(), c.texts_on_last_page);
    EXPECT_NEAR(last.front().y, c.first_y_on_last_page, TOLERANCE);
    EXPECT_EQ(last.back().text, "Total weight : 0 g");
    EXPECT_NEAR(last.back().y, c.total_y, TOLERANCE);
}

INSTANTIATE_TEST_SUITE_P(Cases, SheetLayoutBreaks, ::testing::ValuesIn(BREAK_CASES),
                         [](const auto& info) { return info.param.name; });

// Over many lengths: no page is empty; in reading order the texts are the
// title, the lines and the total; each listing line stands 20 below the one
// before it, or at the top of a new page, and never below the bottom limit.
TEST(SheetLayout, EveryLengthKeepsOrderStepsAndNoEmptyPage) {
    for (int count = 0; count <= 120; ++count) {
        SCOPED_TRACE(count);
        const SheetListing listing = listing_of(count);
        const auto pages = lay_out_sheet("T", listing);
        std::vector<std::pair<std::size_t, PlacedText>> read; // page index, text
        QStringList order;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            EXPECT_FALSE(pages[p].texts.empty());
            for (const PlacedText& text : pages[p].texts) {
                read.emplace_back(p, text);
                order.append(text.text);
            }
        }
        ASSERT_EQ(order, QStringList{"T"} + listing.lines + QStringList{listing.total_line});
        // The title is read[0], so line i is read[i]; the size check in the comparison above keeps
        // the index in range. The loop stops before the total, whose step differs.
        for (int i = 1; i <= count; ++i) {
            const auto& [page, line] = read[i];
            const bool new_page = page != read[i - 1].first;
            const double expected = i == 1     ? 761.8898
                                    : new_page ? 791.8898
                                               : read[i - 1].second.y - 20;
            EXPECT_EQ(line.font, PdfFont::Helvetica);
            EXPECT_EQ(line.size, 12);
            EXPECT_NEAR(line.y, expected, TOLERANCE);
            EXPECT_GE(line.y, 50);
        }
    }
}

} // namespace
