// The worksheet grid is built in blocks of rows; everything a person or a
// screen reader meets is still one grid.
#include "app_fixture.h"

#include "numbers/numbers.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <cmath>

using namespace panuvo;
using namespace panuvo::testing;

namespace {

constexpr int ROWS = 150; // three blocks, the last holding the extra rows

// Names whose lengths differ from row to row and from language to language,
// the longest of each language in a different block.
ReferenceData catalogue_in_blocks() {
    ReferenceData data;
    for (Lang lang : LANGUAGES)
        for (int i = 0; i < ROWS; ++i) {
            const int longest_at = 20 + 50 * index_of(lang) % ROWS;
            const QString tail = i == longest_at ? QString(40, u'm') : QString(i % 7, u'a');
            data.INGREDIENTS[index_of(lang)] << code_of(lang) + QString::number(i) + tail;
        }
    data.INGREDIENT_MAPS = NameMaps::build(data.INGREDIENTS);
    return data;
}

class WorksheetBlocks : public ::testing::Test {
protected:
    void SetUp() override {
        root = new QWidget;
        app = std::make_unique<IngredientApp>(root, AppServices{data, dialogs, desktop, 1});
    }
    void TearDown() override {
        delete root.data();
        app.reset();
    }
    QRect at(int row, int column) const {
        QWidget* w = app->worksheet_grid().cell(row, column);
        return QRect(w->mapTo(app->input_frame, QPoint(0, 0)), w->size());
    }

    ReferenceData data = catalogue_in_blocks();
    FakeDialogs dialogs;
    FakeDesktop desktop;
    QPointer<QWidget> root;
    std::unique_ptr<IngredientApp> app;
};

// Depth first, as a screen reader walks the window.
void accessible_controls(QAccessibleInterface* face, QList<QObject*>& found) {
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface* child = face->child(i);
        if (qobject_cast<QLabel*>(child->object()) || qobject_cast<QLineEdit*>(child->object()))
            found << child->object();
        accessible_controls(child, found);
    }
}

} // namespace

TEST_F(WorksheetBlocks, LineUpAsOneGridInEveryLanguage) {
    const WorksheetGrid& grid = app->worksheet_grid();
    ASSERT_EQ(grid.row_count(), ROWS + 3);
    EXPECT_EQ(grid.block_count(), 3);
    for (Lang lang : LANGUAGES) {
        app->set_language(lang);
        QCoreApplication::processEvents();
        const std::string name = code_of(lang).toStdString();
        for (int row = 0; row < grid.row_count(); ++row) {
            EXPECT_EQ(at(row, 0).left(), 0) << name << " row " << row;
            EXPECT_EQ(at(row, 1).left(), at(0, 1).left()) << name << " row " << row;
            if (row >= ROWS) {
                EXPECT_EQ(at(row, 2).left(), at(ROWS, 2).left()) << name << " row " << row;
            }
            if (row > 0) { // rows follow one another without a gap
                EXPECT_EQ(at(row, 1).top(), at(row - 1, 1).bottom() + 1) << name << " row " << row;
            }
        }
        // The amount column starts where the language's longest name ends.
        QLabel measured(app->worksheet_grid().label(20 + 50 * index_of(lang) % ROWS));
        EXPECT_EQ(at(0, 1).left(), measured.sizeHint().width()) << name;
    }
}

TEST_F(WorksheetBlocks, ScreenReadersAndTabMeetTheRowsInOrder) {
    WorksheetGrid& grid = app->worksheet_grid();
    QList<QObject*> expected;
    for (int row = 0; row < grid.row_count(); ++row)
        for (int column = 0; column < 3; ++column)
            if (QWidget* w = grid.cell(row, column))
                expected << w;
    QList<QObject*> found;
    accessible_controls(QAccessible::queryAccessibleInterface(app->input_frame), found);
    EXPECT_EQ(found, expected);

    for (int row = 1; row < ROWS; ++row) // across the blocks' borders too
        EXPECT_EQ(next_tab_stop(grid.cell(row - 1, 1)), grid.cell(row, 1)) << row;
}

// A rescale sets its amounts as numbers, whose texts are made when they are
// read or shown: each reads then as the text it becomes, in view or not,
// negative (counted 0, and marked) and negative zero included.
TEST_F(WorksheetBlocks, AnAmountSetAsANumberCountsAsItsText) {
    WorksheetGrid& grid = app->worksheet_grid();
    const double amounts[] = {12.5, -3.25, -0.0, 0.0, 1e20, 0.1 + 0.2};
    for (std::size_t i = 0; i < std::size(amounts); ++i) {
        const int row = int(i) * 29;
        grid.set_amount(row, amounts[i]);
        const AmountReading kept = grid.amount_readings()[std::size_t(row)];
        const QString text = grid.text(row, Field::amount);
        EXPECT_EQ(text, display_number(amounts[i])) << row;
        const AmountReading read = read_amount(text);
        EXPECT_EQ(kept.amount, read.amount) << row;
        EXPECT_EQ(std::signbit(kept.amount), std::signbit(read.amount)) << row;
        EXPECT_EQ(kept.uncounted, read.uncounted) << row;
        EXPECT_EQ(grid.field(row, Field::amount)->text(), text) << row;
    }
}
