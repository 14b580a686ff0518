// The sheet's rows as the model holds them: what each cell shows and tells
// a screen reader, what writing and typing change, and what the views are
// told of it.
#include "numbers/numbers.h"
#include "worksheet/sheet_model.h"

#include <QSignalSpy>
#include <cmath>
#include <gtest/gtest.h>

using namespace panuvo;

namespace {

// Flour and milk, then the three extra rows with their French names.
SheetModel french_sheet() {
    return SheetModel({"Farine (g)", "Lait (ml)"},
                      {"supplémentaire 1", "supplémentaire 2", "supplémentaire 3"});
}

struct CellCase {
    const char* name;
    int row;
    int column;
    const char* shown;          // Qt::DisplayRole, empty for no text
    const char* heard;          // Qt::AccessibleTextRole
    std::optional<Field> field; // what the cell holds, if a field
    bool editable;
};

} // namespace

TEST(SheetModel, LaysTheRowsOutAsTheWindowShowsThem) {
    const SheetModel sheet = french_sheet();
    ASSERT_EQ(sheet.rowCount(), 5);
    ASSERT_EQ(sheet.columnCount(), 3);
    const CellCase cases[] = {
        {"ingredient_label", 0, 0, "Farine (g) :", "Farine (g) :", std::nullopt, false},
        {"ingredient_amount", 1, 1, "0", "Lait (ml)", Field::amount, true},
        {"no_third_cell", 1, 2, "", "", std::nullopt, false},
        {"extra_name", 2, 0, "supplémentaire 1", "supplémentaire 1", Field::name, true},
        {"extra_label", 3, 1, "(g) :", "(g) :", std::nullopt, false},
        {"extra_amount", 4, 2, "0", "supplémentaire 3 (g)", Field::amount, true},
    };
    for (const CellCase& c : cases) {
        const QModelIndex cell = sheet.index(c.row, c.column);
        EXPECT_EQ(cell.data().toString(), QString::fromUtf8(c.shown)) << c.name;
        EXPECT_EQ(cell.data(Qt::AccessibleTextRole).toString(), QString::fromUtf8(c.heard))
            << c.name;
        EXPECT_EQ(sheet.field_at(cell), c.field) << c.name;
        EXPECT_EQ(bool(cell.flags() & Qt::ItemIsEditable), c.editable) << c.name;
        if (c.field) {
            EXPECT_EQ(sheet.cell(c.row, *c.field), cell) << c.name;
        }
    }
    EXPECT_FALSE(sheet.cell(0, Field::name).isValid()); // an ingredient row has no name
}

// Each write, typed or set, and what it leaves: the text, its reading for
// the totals, the mark, and the names a screen reader hears.
TEST(SheetModel, WritesAreTheRowsTextAtOnce) {
    struct Case {
        const char* name;
        int row;
        Field field;
        const char* text;
        double counted;          // the amount the totals read
        const char* amount_name; // what the row's amount is called then
    };
    const Case cases[] = {
        {"typed_amount", 0, Field::amount, "1,5", 1.5, "Farine (g)"},
        {"unreadable_amount", 1, Field::amount, "500g", 0, "Lait (ml)"},
        {"negative_amount", 1, Field::amount, "-5", 0, "Lait (ml)"},
        {"typed_extra_name", 2, Field::name, "Noix", 0, "Noix (g)"},
        {"name_in_grams", 2, Field::name, "Crème (g)", 0, "Crème (g)"},
        {"blank_name_speaks_the_default", 2, Field::name, "  ", 0, "supplémentaire 1 (g)"},
    };
    for (const Case& c : cases) {
        SheetModel sheet = french_sheet();
        sheet.set_note(c.row, QStringLiteral("marked"));
        QSignalSpy told(&sheet, &QAbstractItemModel::dataChanged);
        ASSERT_TRUE(sheet.setData(sheet.cell(c.row, c.field), QString::fromUtf8(c.text)));
        EXPECT_EQ(sheet.text(c.row, c.field), QString::fromUtf8(c.text)) << c.name;
        EXPECT_EQ(sheet.amount_readings()[std::size_t(c.row)].amount, c.counted) << c.name;
        EXPECT_EQ(sheet.accessible_name(c.row, Field::amount), QString::fromUtf8(c.amount_name))
            << c.name;
        // A new amount is no longer the text that was marked.
        EXPECT_EQ(sheet.note(c.row).isEmpty(), c.field == Field::amount) << c.name;
        EXPECT_EQ(told.count(), 1) << c.name;
        EXPECT_TRUE(sheet.setData(sheet.cell(c.row, c.field), QString::fromUtf8(c.text)));
        EXPECT_EQ(told.count(), 1) << c.name << ": the same text again is no change";
    }
}

// A rescale writes numbers; each counts as the text it becomes.
TEST(SheetModel, AnAmountSetAsANumberCountsAsItsText) {
    SheetModel sheet = french_sheet();
    for (const double amount : {12.5, -3.25, -0.0, 0.0, 1e20, 0.1 + 0.2}) {
        sheet.set_amount(0, amount);
        const AmountReading kept = sheet.amount_readings()[0];
        const AmountReading read = read_amount(sheet.text(0, Field::amount));
        EXPECT_EQ(sheet.text(0, Field::amount), display_number(amount)) << amount;
        EXPECT_EQ(kept.amount, read.amount) << amount;
        EXPECT_EQ(std::signbit(kept.amount), std::signbit(read.amount)) << amount;
        EXPECT_EQ(kept.uncounted, read.uncounted) << amount;
    }
}

// A field that takes no typing is drawn so and refuses what is typed or
// set through a screen reader; the operations still write it.
TEST(SheetModel, ADisabledFieldRefusesTypingButTakesTheOperationsWrites) {
    SheetModel sheet = french_sheet();
    const int all = sheet.enabled_fields();
    EXPECT_EQ(all, 5 + 3);
    sheet.set_all_enabled(false);
    EXPECT_EQ(sheet.enabled_fields(), 0);
    for (int row = 0; row < sheet.row_count(); ++row)
        for (Field field : {Field::amount, Field::name})
            if (const QModelIndex cell = sheet.cell(row, field); cell.isValid()) {
                EXPECT_FALSE(cell.flags() & Qt::ItemIsEnabled) << row;
                EXPECT_FALSE(sheet.setData(cell, QStringLiteral("7"))) << row;
            }
    sheet.set_text(0, Field::amount, QStringLiteral("250.00"));
    EXPECT_EQ(sheet.text(0, Field::amount), "250.00");
    sheet.set_enabled(0, Field::amount, true);
    EXPECT_EQ(sheet.enabled_fields(), 1);
    sheet.set_all_enabled(true);
    EXPECT_EQ(sheet.enabled_fields(), all);
}

// The views hear of the rows an operation wrote once, not once per cell.
TEST(SheetModel, WritesBetweenBeginAndEndAreToldAsOneChange) {
    SheetModel sheet = french_sheet();
    QSignalSpy told(&sheet, &QAbstractItemModel::dataChanged);
    sheet.begin_changes();
    sheet.set_text(1, Field::amount, QStringLiteral("75"));
    sheet.set_enabled(3, Field::name, false);
    sheet.begin_changes(); // a step within a step
    sheet.set_note(1, QStringLiteral("marked"));
    sheet.end_changes();
    EXPECT_EQ(told.count(), 0);
    sheet.end_changes();
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(told[0][0].toModelIndex(), sheet.index(1, 0));
    EXPECT_EQ(told[0][1].toModelIndex(), sheet.index(3, 2));
    sheet.begin_changes();
    sheet.end_changes();
    EXPECT_EQ(told.count(), 1); // nothing written, nothing told
}

// A switch renames the ingredient rows; a shorter list leaves the rows
// below it as they were, and the extra rows speak the new defaults.
TEST(SheetModel, NewNamesRelabelTheRowsTheyReach) {
    SheetModel sheet = french_sheet();
    sheet.set_names({"Mehl (g)", "Milch (ml)"});
    sheet.set_default_extra_names({"zusätzlich 1", "zusätzlich 2", "zusätzlich 3"});
    EXPECT_EQ(sheet.label(0), "Mehl (g) :");
    EXPECT_EQ(sheet.accessible_name(1, Field::amount), "Milch (ml)");
    sheet.set_text(3, Field::name, QString());
    EXPECT_EQ(sheet.accessible_name(3, Field::name), "zusätzlich 2");
    sheet.set_names({"Flour (g)"});
    EXPECT_EQ(sheet.label(0), "Flour (g) :");
    EXPECT_EQ(sheet.label(1), "Milch (ml) :");
    EXPECT_EQ(sheet.label(2), "(g) :");
}
