/*
 * Checks that each worksheet column takes the width of its widest content, from measures given as
 * plain numbers.
 */
#include "ui/sheet/worksheet_layout.h"

#include <gtest/gtest.h>

using namespace panuvo;

TEST(WorksheetLayout, ColumnsAreAsWideAsTheirWidestWidget) {
    struct Case {
        const char* name;
        WorksheetMeasures measures;
        WorksheetColumns columns;
    };
    // The first column is the larger of the first two measures, 150 against 110; the second is the
    // larger of the next two, so 20 against 30 gives 30.
    const Case cases[] = {
        {"labels_wider_than_extra_names", {150, 110, 86, 30, 22}, {{150, 86, 86}, 22}},
        {"extra_names_wider_than_labels", {90, 110, 86, 30, 22}, {{110, 86, 86}, 22}},
        {"no_ingredients", {0, 110, 86, 30, 22}, {{110, 86, 86}, 22}},
        {"unit_label_wider_than_amounts", {150, 110, 20, 30, 22}, {{150, 30, 20}, 22}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lay_out_columns(c.measures), c.columns) << c.name;
}
