/*
 * Checks the decision behind a rescale: from the typed pieces, multiplier, divisor and displayed
 * total it yields either a new total or the key of an error. Each table row is turned into a
 * request and decided without any window. Pieces set the total by themselves and exclude the two
 * factors; otherwise the displayed total is multiplied, divided or kept.
 */
#include "worksheet/rescale_request.h"

#include <gtest/gtest.h>

using namespace panuvo;

namespace {

// new_total is compared only when error is empty; rows that expect an error hold 0 there as
// filler.
struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> pieces; // first rows; the rest stay "0"
    const char* multiplier;
    const char* divisor;
    const char* total_display;
    std::optional<Key> error;
    double new_total;
};

// Pieces add up count times weight: 12 × 80 + 2 × 250.5 = 1461. Mixing them with a factor is
// reported before the clash of multiplier and divisor. A factor that is zero, negative or
// unreadable counts as not given, and a piece line with a negative or unreadable part is skipped.
// A line of 5 pieces at 0 g does count as given, so it ends in an error instead of falling back to
// the display. Results that overflow, or shrink to 0 as 1e-10 × 1e-320 does, give error_value.
const Case CASES[] = {
    {"pieces_alone", {{"12", "80"}}, "", "", "500.0 g", std::nullopt, 960},
    {"pieces_summed", {{"12", "80"}, {"2", "250,5"}}, "", "", "0 g", std::nullopt, 1461},
    {"pieces_with_multiplier", {{"12", "80"}}, "2", "", "500.0 g", Key::error_combination, 0},
    {"pieces_with_divisor", {{"1", "0"}}, "", "3", "500.0 g", Key::error_combination, 0},
    {"pieces_multiply_divide", {{"12", "80"}}, "2", "3", "500.0 g", Key::error_combination, 0},
    {"multiply_and_divide", {}, "2", "3", "500.0 g", Key::error_multiply_divide, 0},
    {"multiply", {}, "2", "", "500.0 g", std::nullopt, 1000},
    {"divide", {}, "", "4", "500.0 g", std::nullopt, 125},
    {"multiplier_with_comma", {}, "1,5", "", "500.0 g", std::nullopt, 750},
    {"zero_multiplier_is_not_given", {}, "0", "", "500.0 g", std::nullopt, 500},
    {"negative_multiplier_is_not_given", {}, "-2", "", "500.0 g", std::nullopt, 500},
    {"unreadable_divisor_is_not_given", {}, "2", "x", "500.0 g", std::nullopt, 1000},
    {"nothing_given_keeps_the_displayed_total", {}, "", "", "734.5 g", std::nullopt, 734.5},
    {"after_reset", {}, "2", "", "0 g", Key::error_zero, 0},
    {"unreadable_display", {}, "2", "", "lots", Key::error_zero, 0},
    {"pieces_of_zero_grams", {{"5", "0"}}, "", "", "500.0 g", Key::error_value, 0},
    {"negative_count_is_skipped", {{"-1", "80"}}, "", "", "500.0 g", std::nullopt, 500},
    {"negative_weight_is_skipped", {{"3", "-80"}}, "", "", "500.0 g", std::nullopt, 500},
    {"unreadable_weight_is_skipped", {{"3", "abc"}}, "2", "", "500.0 g", std::nullopt, 1000},
    {"product_too_small", {}, "1e-320", "", "1e-10 g", Key::error_value, 0},
    // Numbers that each read but whose product or sum overflows.
    {"piece_line_overflows", {{"1e308", "1e308"}}, "", "", "500.0 g", Key::error_value, 0},
    {"piece_lines_overflow_together",
     {{"1", "1e308"}, {"1", "1e308"}},
     "",
     "",
     "500.0 g",
     Key::error_value,
     0},
    {"multiplied_total_overflows", {}, "1e308", "", "1e+308 g", Key::error_value, 0},
    {"divided_total_overflows", {}, "", "5e-324", "100.0 g", Key::error_value, 0},
    {"largest_finite_total_passes", {}, "2", "", "8e+307 g", std::nullopt, 1.6e308},
    {"overflowed_display", {}, "2", "", "inf g", Key::error_value, 0},
    {"display_of_opposite_overflows", {}, "2", "", "nan g", Key::error_value, 0},
    {"display_of_negative_overflow", {}, "2", "", "-inf g", Key::error_value, 0},
    {"negative_display", {}, "2", "", "-5.0 g", Key::error_zero, 0},
};

class DecideRescale : public ::testing::TestWithParam<Case> {};

TEST_P(DecideRescale, PicksTheCaseInOrder) {
    const Case& c = GetParam();
    RescaleRequest request;
    // Untouched rows hold "0" and must not count as pieces, or the rows with only a multiplier or
    // divisor would end in error_combination.
    request.counts.fill("0");
    request.weights.fill("0");
    for (std::size_t i = 0; i < c.pieces.size(); ++i) {
        request.counts[i] = c.pieces[i].first;
        request.weights[i] = c.pieces[i].second;
    }
    request.multiplier = c.multiplier;
    request.divisor = c.divisor;
    request.total_display = c.total_display;
    const RescaleDecision decision = decide_rescale(request);
    EXPECT_EQ(decision.error, c.error);
    // Of the errors in the table, only the one for mixing pieces with a factor is flagged as being
    // in English.
    EXPECT_EQ(decision.error_in_english, c.error == Key::error_combination);
    if (!c.error) {
        EXPECT_DOUBLE_EQ(decision.new_total, c.new_total);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DecideRescale, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return info.param.name; });

} // namespace
