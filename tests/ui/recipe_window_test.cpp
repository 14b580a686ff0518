/*
 * Drives the recipe window through the running app and checks both the window and the sheet behind
 * it. Opening the window locks the sheet; picking a line loads that recipe over the old amounts,
 * while cancelling or closing leaves them alone, and either way the window goes and the fields
 * unlock. The tests call settle() between an action on the window and the checks of its result.
 */
#include "app_fixture.h"

#include <QComboBox>
#include <QPushButton>

#include "worksheet/extra_names.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace panuvo;
using namespace panuvo::testing;

namespace {

class RecipeWindow : public AppFixture {
protected:
    // Usable only while the window is open: the lookup goes through app->recipe_window, which is
    // null once a choice or a cancel has closed it.
    QListWidget* list() const { return app->recipe_window->findChild<QListWidget*>("recipe_list"); }
    // Making a line current without a key press is already the choice, so list() must not be used
    // again until the next opening. The name has to match exactly one line, or nothing is chosen.
    void select(const QString& recipe) {
        const QList<QListWidgetItem*> items = list()->findItems(recipe, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        list()->setCurrentItem(items.first());
        settle();
    }
};

} // namespace

TEST_F(RecipeWindow, ListsTheRecipesOfTheCurrentLanguageAndLocks) {
    app->open_recipe_window();
    ASSERT_TRUE(app->recipe_window);
    EXPECT_EQ(app->recipe_window->windowTitle(), "Choisir une recette");
    QStringList shown;
    for (int i = 0; i < list()->count(); ++i)
        shown << list()->item(i)->text();
    EXPECT_EQ(shown, QStringList({"Pain", "Pâte à la crème"}));
    EXPECT_EQ(list()->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_FALSE(app->choose_btn->isEnabled());
    EXPECT_FALSE(amount("Farine (g)")->isEnabled());
    app->open_recipe_window();
    EXPECT_EQ(root->findChildren<QWidget*>("recipe_window").size(), 1);
}

TEST_F(RecipeWindow, SelectingLoadsTheRecipeClosesAndUnlocks) {
    // Pain sets no amount for this row, so the 7 would survive if loading did not also reset the
    // sheet.
    type("Sel (g)", "7");
    app->open_recipe_window();
    select("Pain");
    EXPECT_FALSE(app->recipe_window);
    EXPECT_EQ(amount("Farine (g)")->text(), "250.00");
    EXPECT_EQ(amount("Lait (ml)")->text(), "75.00");
    EXPECT_EQ(amount("Sel (g)")->text(), "0"); // the reset's value
    EXPECT_EQ(app->total_var.get(), "400.0 g");
    for (const FieldRef& f : amount_fields())
        EXPECT_TRUE(f->isEnabled());
    for (const FieldRef& f : extra_name_fields())
        EXPECT_TRUE(f->isEnabled());
    EXPECT_TRUE(app->choose_btn->isEnabled());
}

// The arrows walk the list without loading anything; Return or Space
// chooses the highlighted line.
TEST_F(RecipeWindow, ArrowKeysWalkTheListAndReturnOrSpaceChooses) {
    for (const Qt::Key choose : {Qt::Key_Return, Qt::Key_Space}) {
        type("Sel (g)", "7");
        app->open_recipe_window();
        list()->setFocus();
        // The letter key takes part too: both names begin with P, so the list's search by typing
        // can move the highlight. The unchanged 7 shows that no step loaded a recipe.
        for (const Qt::Key walk : {Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_P}) {
            QTest::keyClick(list(), walk);
            settle();
            ASSERT_TRUE(app->recipe_window) << walk;
            EXPECT_EQ(amount("Sel (g)")->text(), "7") << walk;
        }
        QTest::keyClick(list(), Qt::Key_End);
        EXPECT_EQ(list()->currentRow(), 1);
        QTest::keyClick(list(), choose);
        settle();
        EXPECT_FALSE(app->recipe_window) << choose;
        EXPECT_EQ(amount("extra 1")->text(), "100.00") << choose; // "Pâte à la crème"
        EXPECT_EQ(amount("Sel (g)")->text(), "0") << choose;
    }
}

TEST_F(RecipeWindow, CreamRecipeNamesTheExtraRowsInEveryLanguage) {
    const std::pair<Lang, const char*> cases[] = {
        {Lang::FR, "Pâte à la crème"}, {Lang::DE, "Sahneteig"}, {Lang::NL, "Roomdeeg"}};
    for (const auto& [lang, recipe] : cases) {
        app->set_language(lang);
        app->open_recipe_window();
        select(QString::fromUtf8(recipe));
        EXPECT_EQ(extra_name(1)->text(), cream_name(lang)) << recipe;
        // This row reads the same in all three languages, whereas row 3 keeps the default name of
        // the language.
        EXPECT_EQ(extra_name(2)->text(), "extra 2") << recipe;
        EXPECT_EQ(extra_name(3)->text(), default_extra_name(lang, 3)) << recipe;
        EXPECT_EQ(amount("extra 1")->text(), "100.00");
        EXPECT_EQ(amount(app->get_ingredients()[0])->text(), "2.67");
    }
}

TEST_F(RecipeWindow, LoadingTwiceGivesTheSameSheet) {
    // The cream recipe goes first so that Pain has an extra amount and an extra name to clear.
    app->load_recipe("Pâte à la crème");
    app->load_recipe("Pain");
    const QString total = app->total_var.get();
    EXPECT_EQ(amount("extra 1")->text(), "0");
    EXPECT_EQ(extra_name(1)->text(), "supplémentaire 1");
    // Amounts are replaced, not added: flour stays at 250.00 instead of reaching 500.00.
    app->load_recipe("Pain");
    EXPECT_EQ(app->total_var.get(), total);
    EXPECT_EQ(amount("Farine (g)")->text(), "250.00");
}

TEST_F(RecipeWindow, CancelAndWindowManagerCloseLeaveTheSheet) {
    type("Sel (g)", "7");
    for (bool by_window_manager : {false, true}) {
        app->open_recipe_window();
        if (by_window_manager)
            app->recipe_window->close();
        else
            QTest::mouseClick(app->recipe_window->findChild<QPushButton*>("cancel_btn"),
                              Qt::LeftButton);
        settle();
        EXPECT_FALSE(app->recipe_window);
        EXPECT_EQ(amount("Sel (g)")->text(), "7");
        EXPECT_TRUE(amount("Sel (g)")->isEnabled());
    }
}

// A second recipe whose French name is that of the first: the list shows
// "Pain" twice, and each line loads its own recipe.
TEST_F(RecipeWindow, EachOfTwoLinesOfTheSameNameLoadsItsOwnRecipe) {
    // Named in each language of LANGUAGES; the recipe book keys it by its
    // Dutch name.
    const auto name_in = [](Lang lang) {
        if (lang == Lang::FR)
            return QStringLiteral("Pain");
        return lang == Lang::NL ? QStringLiteral("Volkorenbrood")
                                : QStringLiteral("Wholemeal ") + code_of(lang);
    };
    for (Lang lang : LANGUAGES)
        data.RECIPE_NAMES[index_of(lang)].append(name_in(lang));
    // The maps are built from the name lists, so they are rebuilt after the append.
    data.RECIPE_MAPS = NameMaps::build(data.RECIPE_NAMES);
    RecipeAmounts wholemeal;
    wholemeal.set("Bloem (g)", 100);
    data.RECIPES.insert("Volkorenbrood", wholemeal);
    // The new name was appended after the two existing ones, so the lines reading "Pain" are rows
    // 0 and 2, and only the flour tells which recipe was loaded. select() would fail here, as it
    // finds two matches.
    const std::pair<int, const char*> lines[] = {{0, "250.00"}, {2, "100.00"}};
    for (const auto& [line, flour] : lines) {
        app->open_recipe_window();
        ASSERT_EQ(list()->item(line)->text(), "Pain");
        list()->setCurrentRow(line);
        settle();
        EXPECT_FALSE(app->recipe_window) << line;
        EXPECT_EQ(amount("Farine (g)")->text(), flour) << line;
    }
}

TEST_F(RecipeWindow, EmptyBookGivesAnEmptyList) {
    data.RECIPE_NAMES = {};
    app->open_recipe_window();
    EXPECT_EQ(list()->count(), 0);
    // An empty list offers no line to pick, so the close handler is called directly.
    app->on_recipe_window_close();
    settle();
    EXPECT_FALSE(app->recipe_window);
}
