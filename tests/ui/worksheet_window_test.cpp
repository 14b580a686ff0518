/*
 * Drives the worksheet as a user would: text goes into fields found by their French names, a click
 * or a direct call calculates, resets or rescales, and the fields, displays and recorded dialogs
 * are read back. Each test gets a fresh fixture, so amounts carry over within a test but not
 * between tests.
 */
#include "app_fixture.h"
#include "worksheet/total_decision.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace panuvo;
using namespace panuvo::testing;

namespace {
class Worksheet : public AppFixture {};
} // namespace

TEST_F(Worksheet, CalculateAppliesFactorsAndCountsUnreadableAsZero) {
    struct Case {
        const char* name;
        const char* flour;
        const char* milk;
        const char* extra;
        const char* total;
    };
    // Milk counts double, so 100 ml give 200.0 g, while flour and the extra row count once. Text
    // that is no number, an empty field and a negative amount each add 0 to the total.
    const Case cases[] = {
        {"factor_two", "0", "100", "0", "200.0 g"},
        {"tenths_rounded", "0.1", "0", "0.2", "0.3 g"},
        {"comma", "1,5", "0", "0", "1.5 g"},
        {"unreadable_empty_negative", "abc", "", "-5", "0.0 g"},
        {"all_zero", "0", "0", "0", "0.0 g"},
    };
    for (const Case& c : cases) {
        // The cases share one app, so each one writes all three fields; a field left out would
        // keep the amount of the case before.
        type("Farine (g)", c.flour);
        type("Lait (ml)", c.milk);
        type("extra 1", c.extra);
        QTest::mouseClick(app->calc_btn, Qt::LeftButton);
        EXPECT_EQ(app->total_entry->text(), c.total) << c.name;
        // Both displays carry the same number, but only the total has the unit.
        EXPECT_EQ(app->newtotal_entry->text(), QString(c.total).remove(" g")) << c.name;
        EXPECT_EQ(amount("extra 1")->text(), c.extra) << c.name; // reading never rewrites
    }
}

TEST_F(Worksheet, ExtraRowsCountEvenWithoutAName) {
    extra_name(2)->clear();
    type("extra 2", "30");
    app->calculate_total();
    EXPECT_EQ(app->total_var.get(), "30.0 g");
}

TEST_F(Worksheet, ResetWritesZerosAndTheFrenchExtraNames) {
    type("Farine (g)", "500");
    extra_name(1)->setText("Noix");
    app->calculate_total();
    QTest::mouseClick(app->reset_btn, Qt::LeftButton);
    // Checks every amount field, not just the one typed into, so a reset that missed a row would
    // show here.
    for (const FieldRef& f : amount_fields()) {
        EXPECT_EQ(f->text(), "0");
        EXPECT_TRUE(f->isEnabled());
    }
    EXPECT_EQ(extra_name(1)->text(), "supplémentaire 1");
    EXPECT_EQ(extra_name(2)->text(), "supplémentaire 2");
    EXPECT_EQ(extra_name(3)->text(), "supplémentaire 3");
    // A reset writes "0 g" without a decimal, whereas a calculated zero reads "0.0 g".
    EXPECT_EQ(app->total_entry->text(), "0 g");
    EXPECT_EQ(app->newtotal_entry->text(), "0");
}

// The open window locks the worksheet, and a reset must not unlock it: the enabled fields of the
// previous test are right only when no such window is open.
TEST_F(Worksheet, ResetWhileASecondaryWindowIsOpenLeavesFieldsDisabled) {
    app->open_multiplication_window();
    app->reset_values();
    for (const FieldRef& f : amount_fields())
        EXPECT_FALSE(f->isEnabled());
    for (const FieldRef& f : extra_name_fields())
        EXPECT_FALSE(f->isEnabled());
}

// A name from the catalogue is shown as written, even one that looks like
// markup: as rich text it would lose its tags and turn bold.
TEST(WorksheetLabels, ShowNamesThatLookLikeMarkupAsPlainText) {
    ReferenceData data;
    for (Lang lang : LANGUAGES)
        data.INGREDIENTS[index_of(lang)] << QStringLiteral("<b>Vet</b> (g)");
    // Built from the name lists, so it has to come after the loop that fills them.
    data.INGREDIENT_MAPS = NameMaps::build(data.INGREDIENTS);
    FakeDialogs dialogs;
    FakeDesktop desktop;
    QWidget root;
    // Declared last and so destroyed first: the root widget, the fakes and the data outlive the
    // app that was given them.
    IngredientApp app(&root, AppServices{data, dialogs, desktop, 1});
    ASSERT_TRUE(app.started());
    for (Lang lang : {Lang::FR, Lang::DE}) {
        app.set_language(lang);
        EXPECT_EQ(app.sheet().index(0, 0).data().toString(), QStringLiteral("<b>Vet</b> (g) :"));
    }
}

// 1e308 ml of milk weigh 2e308 g, beyond the largest double: the box says
// the total is too large to compute, and both displays keep the last total.
TEST_F(Worksheet, TotalTooLargeToComputeIsRefusedAndTheDisplaysKept) {
    // A valid total of 200.0 g comes first, so that displays kept as they were can be told from
    // displays reset to zero.
    type("Lait (ml)", "100");
    QTest::mouseClick(app->calc_btn, Qt::LeftButton);
    type("Lait (ml)", "1e308");
    QTest::mouseClick(app->calc_btn, Qt::LeftButton);
    // Exactly one box means the valid calculation showed none. It is an ASSERT because the next
    // lines read the first entry.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, "error");
    EXPECT_EQ(dialogs.shown[0].title, "Erreur");
    EXPECT_EQ(dialogs.shown[0].message, total_too_large(Lang::FR));
    EXPECT_EQ(app->total_entry->text(), "200.0 g");
    EXPECT_EQ(app->newtotal_entry->text(), "200.0");
    EXPECT_EQ(amount("Lait (ml)")->text(), "1e308");
}

// The same sheet rescaled: the fields are left as typed, never inf or nan.
TEST_F(Worksheet, RescalingASheetTooLargeToComputeChangesNoField) {
    type("Lait (ml)", "1e308");
    type("Farine (g)", "500");
    app->rescale_values(1000);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].message, total_too_large(Lang::FR));
    EXPECT_EQ(amount("Lait (ml)")->text(), "1e308");
    EXPECT_EQ(amount("Farine (g)")->text(), "500");
    // Nothing was calculated before, so the display still holds its starting text.
    EXPECT_EQ(app->total_entry->text(), "0 g");
}
