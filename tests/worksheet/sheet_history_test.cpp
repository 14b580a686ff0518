#include "worksheet/sheet_history.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

using namespace panuvo;

namespace {

// A sheet of two rows whose first amount reads `first`.
SheetSnapshot sheet(const QString& first) {
    SheetSnapshot s;
    s.amounts = {first, QStringLiteral("0")};
    s.extra_names = {QStringLiteral("extra 1"), QStringLiteral("extra 2"),
                     QStringLiteral("extra 3")};
    s.total = QStringLiteral("0 g");
    s.new_total = QStringLiteral("0");
    s.uncounted = {false, false};
    return s;
}

// The first amounts that undo shows, one Ctrl+Z after the other from `now`,
// until there is nothing left to undo.
QStringList undo_all(SheetHistory& history, SheetSnapshot now) {
    QStringList shown;
    while (std::optional<SheetSnapshot> back = history.undo(now)) {
        shown << back->amounts[0];
        now = *back;
    }
    return shown;
}

} // namespace

TEST(SheetHistory, UndoShowsTheSheetBeforeTheStepAndRedoTheSheetItLeft) {
    SheetHistory history;
    ASSERT_TRUE(history.record(sheet("500"), sheet("0")));
    EXPECT_EQ(history.undo(sheet("0")), sheet("500"));
    EXPECT_EQ(history.redo(sheet("500")), sheet("0"));
    EXPECT_EQ(history.undo(sheet("0")), sheet("500"));
    EXPECT_EQ(history.undo(sheet("500")), std::nullopt);
    EXPECT_EQ(history.redo(sheet("500")), sheet("0"));
    EXPECT_EQ(history.redo(sheet("0")), std::nullopt);
}

// What was typed after a step comes back with redo, and what was typed after
// an undo comes back with the next undo.
TEST(SheetHistory, TypingBetweenUndoAndRedoIsKept) {
    SheetHistory history;
    history.record(sheet("500"), sheet("0"));
    EXPECT_EQ(history.undo(sheet("0 typed")), sheet("500"));
    EXPECT_EQ(history.redo(sheet("500 typed")), sheet("0 typed"));
    EXPECT_EQ(history.undo(sheet("0 typed")), sheet("500 typed"));
}

TEST(SheetHistory, AStepThatChangedNothingIsNoStep) {
    SheetHistory history;
    EXPECT_FALSE(history.record(sheet("0"), sheet("0")));
    EXPECT_EQ(history.undo_steps(), 0u);
    // Any one part of the sheet changed makes a step.
    const std::function<void(SheetSnapshot&)> changes[] = {
        [](SheetSnapshot& s) { s.amounts[1] = "1"; },
        [](SheetSnapshot& s) { s.extra_names[2] = "Butter"; },
        [](SheetSnapshot& s) { s.total = "1.0 g"; },
        [](SheetSnapshot& s) { s.new_total = "1.0"; },
        [](SheetSnapshot& s) { s.uncounted[0] = true; },
    };
    for (const auto& change : changes) {
        SheetSnapshot after = sheet("0");
        change(after);
        EXPECT_TRUE(history.record(sheet("0"), after));
    }
}

TEST(SheetHistory, ANewStepEndsWhatCouldBeRedone) {
    SheetHistory history;
    history.record(sheet("1"), sheet("2"));
    history.undo(sheet("2"));
    history.record(sheet("1"), sheet("3"));
    EXPECT_EQ(history.redo(sheet("3")), std::nullopt);
    EXPECT_EQ(undo_all(history, sheet("3")), QStringList{"1"});
}

TEST(SheetHistory, KeepsTheLastStepsOnly) {
    SheetHistory history(3);
    for (int i = 0; i < 5; ++i)
        history.record(sheet(QString::number(i)), sheet(QString::number(i + 1)));
    EXPECT_EQ(history.undo_steps(), 3u);
    EXPECT_EQ(undo_all(history, sheet("5")), QStringList({"4", "3", "2"}));
    EXPECT_EQ(history.redo_steps(), 3u);
}

// A baker who typed the sheet back to what a step had left would press
// Ctrl+Z and see nothing happen.
TEST(SheetHistory, UndoPassesOverStepsThatShowTheSheetAsItIs) {
    SheetHistory history;
    history.record(sheet("1"), sheet("2"));
    history.record(sheet("2"), sheet("3"));
    EXPECT_EQ(history.undo(sheet("2")), sheet("1"));
    EXPECT_EQ(history.undo(sheet("1")), std::nullopt);
}

// Typed back twice in a row: undo after the sheet 2 was reset, typed back,
// reset again and typed back again; redo after 5 was typed over each of two
// undone sheets and then once more.
TEST(SheetHistory, UndoAndRedoPassOverEveryStepInARowThatShowsTheSheetAsItIs) {
    SheetHistory history;
    history.record(sheet("1"), sheet("2"));
    history.record(sheet("2"), sheet("0"));
    history.record(sheet("2"), sheet("0"));
    EXPECT_EQ(history.undo(sheet("2")), sheet("1"));
    EXPECT_EQ(history.undo(sheet("1")), std::nullopt);

    SheetHistory typed_over;
    typed_over.record(sheet("1"), sheet("2"));
    typed_over.record(sheet("2"), sheet("3"));
    typed_over.record(sheet("3"), sheet("4"));
    EXPECT_EQ(typed_over.undo(sheet("9")), sheet("3"));
    EXPECT_EQ(typed_over.undo(sheet("5")), sheet("2"));
    EXPECT_EQ(typed_over.undo(sheet("5")), sheet("1"));
    EXPECT_EQ(typed_over.redo(sheet("5")), sheet("9"));
    EXPECT_EQ(typed_over.redo(sheet("9")), std::nullopt);
}
