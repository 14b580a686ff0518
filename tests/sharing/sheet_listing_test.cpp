/*
 * Checks how build_sheet_listing turns the texts of a sheet into printable lines and a total line.
 * Each case gives a few field texts, sheet_of fills in the remaining rows with "0", and one
 * parameterized test compares the result. Amounts that do not read as a number above zero give no
 * line, and the total is the display text passed in, not a sum of the lines.
 */
#include "sharing/sheet_listing.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace panuvo;

namespace {

using Amounts = std::vector<std::pair<const char*, const char*>>;

struct ListingCase {
    const char* name;
    Lang language;
    Amounts amounts; // row name -> field text; unnamed rows hold "0"
    // Shown names of the extra rows, by position. The amounts stay under the fixed keys "extra 1"
    // to "extra 3", whatever the names or the language.
    std::array<const char*, 3> extra_names;
    // Goes into the sheet as it is; the expected total_line is this text behind the label of the
    // language.
    const char* total_display;
    QStringList lines;
    const char* total_line;
};

const std::array<const char*, 3> EN_EXTRAS{"extra 1", "extra 2", "extra 3"};

// The amount and total texts are set independently, so a case can make them disagree:
// "stale_total_display_kept" lists Flour at 500.0 beside a total of 0 g. An extra row without a
// usable name loses its line but leaves the total at 50.0 g. In the ordering case Yeast is given
// before Flour and extra 3 before extra 1, yet the lines follow ingredient_names and then the
// keys; "1e3" is read as 1000.0.
const ListingCase LISTING_CASES[] = {
    {"all_zero_en", Lang::EN, {}, EN_EXTRAS, "0 g", {}, "Total weight : 0 g"},
    {"negative_zero_letters_and_empty_left_out",
     Lang::EN,
     {{"Flour", "-5"}, {"Water", "0"}, {"Salt", "abc"}, {"Yeast", ""}, {"extra 1", "-1"}},
     EN_EXTRAS,
     "0 g",
     {},
     "Total weight : 0 g"},
    {"comma_is_a_decimal_point",
     Lang::EN,
     {{"Flour", "12,5"}},
     EN_EXTRAS,
     "12.5 g",
     {"Flour: 12.5"},
     "Total weight : 12.5 g"},
    {"whole_number_gets_a_decimal",
     Lang::EN,
     {{"Water", "500"}},
     EN_EXTRAS,
     "500.0 g",
     {"Water: 500.0"},
     "Total weight : 500.0 g"},
    {"amount_is_neither_rounded_nor_converted",
     Lang::EN,
     {{"Milk", "2.675"}},
     EN_EXTRAS,
     "2.77 g",
     {"Milk: 2.675"},
     "Total weight : 2.77 g"},
    {"catalogue_order_then_extras_in_key_order",
     Lang::EN,
     {{"Yeast", "7"}, {"Flour", "1e3"}, {"extra 3", "3"}, {"extra 1", "1"}},
     {"A", "B", "C"},
     "0 g",
     {"Flour: 1000.0", "Yeast: 7.0", "A (g): 1.0", "C (g): 3.0"},
     "Total weight : 0 g"},
    {"blank_extra_name_left_out",
     Lang::EN,
     {{"extra 1", "50"}},
     {"   ", "extra 2", "extra 3"},
     "50.0 g",
     {},
     "Total weight : 50.0 g"},
    {"empty_extra_name_left_out",
     Lang::EN,
     {{"extra 2", "50"}},
     {"extra 1", "", "extra 3"},
     "50.0 g",
     {},
     "Total weight : 50.0 g"},
    {"extra_name_trimmed",
     Lang::EN,
     {{"extra 1", "50"}},
     {"  Cream  ", "extra 2", "extra 3"},
     "50.0 g",
     {"Cream (g): 50.0"},
     "Total weight : 50.0 g"},
    {"extra_named_with_zero_left_out",
     Lang::EN,
     {{"extra 2", "0"}},
     {"extra 1", "Butter", "extra 3"},
     "0 g",
     {},
     "Total weight : 0 g"},
    {"unit_added_even_when_the_name_has_one",
     Lang::EN,
     {{"extra 1", "50"}},
     {"Cream (g)", "extra 2", "extra 3"},
     "50.0 g",
     {"Cream (g) (g): 50.0"},
     "Total weight : 50.0 g"},
    {"default_extra_name_listed",
     Lang::EN,
     {{"extra 2", "4,5"}},
     EN_EXTRAS,
     "4.5 g",
     {"extra 2 (g): 4.5"},
     "Total weight : 4.5 g"},
    {"stale_total_display_kept",
     Lang::EN,
     {{"Flour", "500"}},
     EN_EXTRAS,
     "0 g",
     {"Flour: 500.0"},
     "Total weight : 0 g"},
    {"french_total_text",
     Lang::FR,
     {{"extra 1", "50"}},
     {"Crème", "supplémentaire 2", "supplémentaire 3"},
     "50.0 g",
     {"Crème (g): 50.0"},
     "Poids total : 50.0 g"},
};

// Builds a complete sheet, in which each row has a field, so that a case names only the rows it
// changes. The order of ingredient_names is the order expected of the lines.
SheetTexts sheet_of(const ListingCase& c) {
    SheetTexts sheet;
    sheet.language = c.language;
    sheet.ingredient_names = {"Flour", "Water", "Milk", "Salt", "Yeast"};
    for (const QString& row : sheet.ingredient_names)
        sheet.amount_texts.insert(row, "0");
    for (const char* key : {"extra 1", "extra 2", "extra 3"})
        sheet.amount_texts.insert(key, "0");
    // Must come after the "0" defaults, which these texts replace; the other way round, each row
    // would end up at zero.
    for (const auto& [row, text] : c.amounts)
        sheet.amount_texts.insert(QString::fromUtf8(row), QString::fromUtf8(text));
    // The case tables hold UTF-8 literals, so names such as "Crème" are decoded explicitly.
    for (std::size_t i = 0; i < 3; ++i)
        sheet.extra_names[i] = QString::fromUtf8(c.extra_names[i]);
    sheet.total_display = QString::fromUtf8(c.total_display);
    return sheet;
}

class SheetListingCases : public ::testing::TestWithParam<ListingCase> {};

TEST_P(SheetListingCases, ListsPositiveRowsAndTheTotalDisplay) {
    const ListingCase& c = GetParam();
    const SheetListing listing = build_sheet_listing(sheet_of(c));
    EXPECT_EQ(listing.lines, c.lines);
    EXPECT_EQ(listing.total_line, QString::fromUtf8(c.total_line));
}

INSTANTIATE_TEST_SUITE_P(Cases, SheetListingCases, ::testing::ValuesIn(LISTING_CASES),
                         [](const auto& info) { return info.param.name; });

// Flour is in the catalogue but has no entry in amount_texts, unlike the "0" rows of the cases
// above. It must be skipped without disturbing Water, the row after it.
TEST(SheetListing, RowWithoutAFieldIsLeftOut) {
    SheetTexts sheet;
    sheet.language = Lang::EN;
    sheet.ingredient_names = {"Flour", "Water"};
    sheet.amount_texts.insert("Water", "20");
    sheet.total_display = "0 g";
    EXPECT_EQ(build_sheet_listing(sheet).lines, QStringList{"Water: 20.0"});
}

} // namespace
