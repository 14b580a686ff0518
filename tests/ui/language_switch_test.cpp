/*
 * Switches the language and checks what stays and what follows. Amounts stay in their rows and
 * totals keep their texts, while labels, lookup names, default extra names and the factors of the
 * next calculation change. Rows are looked up by their translated names, so an amount typed under
 * "Farine (g)" is read back under "Mehl (g)". Switches go through the selector's signal, through
 * set_language() or, in the last test, through the opened list.
 */
#include "app_fixture.h"

#include "support/reference_data_of.h"
#include "support/sample_catalogue.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace panuvo;
using namespace panuvo::testing;

namespace {

class LanguageSwitch : public AppFixture {
protected:
    void choose(const QString& display_name) {
        const int index = app->language_menu->findText(display_name);
        // findText() gives -1 for an entry that is not in the list.
        ASSERT_GE(index, 0);
        app->language_menu->setCurrentIndex(index);
        // Qt sends activated only when a user picks an entry, not for setCurrentIndex(), so it is
        // emitted by hand. It also goes out when the index stays the same, which choosing the
        // current language relies on.
        emit app->language_menu->activated(index);
    }
};

} // namespace

TEST_F(LanguageSwitch, AmountsStayInTheirRowsUnderTheNewNames) {
    type("Farine (g)", "500");
    type("Lait (ml)", "abc");
    choose("Deutsch");
    EXPECT_EQ(app->language, Lang::DE);
    EXPECT_EQ(label(0)->text(), "Mehl (g) :");
    EXPECT_EQ(amount("Mehl (g)")->text(), "500");
    EXPECT_EQ(amount("Milch (ml)")->text(), "abc");
    // The old names must be gone as lookup keys, not merely joined by the new ones.
    EXPECT_FALSE(app->entries().contains("Farine (g)"));
    EXPECT_EQ(root->windowTitle(), "Zutatenrechner");
    EXPECT_EQ(app->calc_btn->text(), "Gesamtgewicht berechnen");
    // Captions that are the same in every language stay.
    EXPECT_EQ(app->pdf_btn->text(), "PDF");
    EXPECT_EQ(label(3)->text(), "(g) :");
}

TEST_F(LanguageSwitch, SelectorListsTheLanguagesInItsOwnOrder) {
    const std::pair<const char*, Lang> entries[] = {
        {"English", Lang::EN}, {"Français", Lang::FR}, {"Nederlands", Lang::NL},
        {"Deutsch", Lang::DE}, {"Español", Lang::ES},  {"Italiano", Lang::IT},
    };
    static_assert(std::size(entries) == LANGUAGE_COUNT,
                  "the selector's order here needs the place of each language of LANGUAGES");
    ASSERT_EQ(app->language_menu->count(), qsizetype(std::size(entries)));
    for (int i = 0; i < int(std::size(entries)); ++i) {
        EXPECT_EQ(app->language_menu->itemText(i), QString::fromUtf8(entries[i].first));
        app->language_menu->setCurrentIndex(i);
        emit app->language_menu->activated(i);
        EXPECT_EQ(app->language, entries[i].second) << entries[i].first;
    }
}

TEST_F(LanguageSwitch, EveryLanguageInTurnKeepsTheAmounts) {
    type("Lait (ml)", "75");
    // French comes last so that "Lait (ml)" names the row again below.
    for (const char* name : {"English", "Nederlands", "Español", "Italiano", "Deutsch", "Français"})
        choose(QString::fromUtf8(name));
    EXPECT_EQ(amount("Lait (ml)")->text(), "75");
    // Three ingredients and three extra rows; names left over from any of the six switches would
    // raise the count.
    EXPECT_EQ(app->entries().size(), 6);
}

TEST_F(LanguageSwitch, ChoosingTheCurrentLanguageStillResetsTheExtraNames) {
    type("Farine (g)", "500");
    extra_name(1)->setText("Noix");
    // "extra 1" is the row's fixed lookup name. It works whatever name is typed into the row, so
    // the name can be reset while the amount stays.
    type("extra 1", "30");
    choose("Français");
    EXPECT_EQ(amount("Farine (g)")->text(), "500");
    EXPECT_EQ(extra_name(1)->text(), "supplémentaire 1");
    EXPECT_EQ(amount("extra 1")->text(), "30");
}

TEST_F(LanguageSwitch, TotalsKeepTheirTextsAndTheNextCalculationUsesTheNewFactors) {
    type("Lait (ml)", "100");
    app->calculate_total();
    extra_name(2)->setText("Noten");
    // Entered after the calculation on purpose: 100 ml at factor 2 gives 200.0, and the switch
    // must not add the 30. The next calculation does, giving 230.0.
    type("extra 2", "30");
    choose("English");
    EXPECT_EQ(app->total_var.get(), "200.0 g");
    EXPECT_EQ(app->newtotal_var.get(), "200.0");
    EXPECT_EQ(extra_name(2)->text(), "extra 2");
    EXPECT_EQ(amount("extra 2")->text(), "30");
    app->calculate_total();
    EXPECT_EQ(app->total_var.get(), "230.0 g");
}

// A factor given under a name that only the English list has counts in
// English only: each total takes the factors of the language shown.
class FactorOfOneLanguage : public AppFixture {
protected:
    // Replaces the data in the constructor because GoogleTest runs it before SetUp(), where the
    // window is built on that data.
    FactorOfOneLanguage() {
        data = reference_data_of(
            SAMPLE_CATALOGUE,
            R"~(<t><ingredient name="Milk (ml)"><conversion factor="2"/></ingredient></t>)~",
            "<b/>");
    }
    void choose(Lang lang) { app->set_language(lang); }
};

TEST_F(FactorOfOneLanguage, EachTotalTakesTheFactorsOfTheLanguageShown) {
    type("Lait (ml)", "100");
    app->calculate_total();
    // The French name has no factor, so 100 ml counts as 100 g. In English the factor 2 applies
    // and gives 200.0.
    EXPECT_EQ(app->total_var.get(), "100.0 g");
    choose(Lang::EN);
    // Needed after each switch, since switching alone leaves the old total on display.
    app->calculate_total();
    EXPECT_EQ(app->total_var.get(), "200.0 g");
    choose(Lang::FR);
    app->calculate_total();
    EXPECT_EQ(app->total_var.get(), "100.0 g");
}

// The list as a person uses it: opened, an entry clicked; opened again, Down
// and Return; opened and left with Escape. The closed list keeps the entry
// shown selected, for screen readers.
TEST_F(LanguageSwitch, TheOpenListSwitchesByClickAndByKeys) {
    QComboBox* menu = app->language_menu;
    QAbstractItemView* list = menu->view();
    const auto open = [&] {
        menu->showPopup();
        settle();
        // Ends only this lambda when it fails, not the test.
        ASSERT_TRUE(list->isVisible());
    };
    open();
    const QRect deutsch = list->visualRect(menu->model()->index(menu->findText("Deutsch"), 0));
    // visualRect() is in the viewport's coordinates, so the click goes to the viewport and not to
    // the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, deutsch.center());
    settle();
    EXPECT_EQ(app->language, Lang::DE);
    EXPECT_EQ(menu->currentText(), "Deutsch");

    open();
    // The list opens on the current entry, so one Down from Deutsch reaches Español, the next in
    // the selector's order.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    settle();
    EXPECT_EQ(app->language, Lang::ES);

    open();
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(app->language, Lang::ES);
    // Up had moved the list to Deutsch; after Escape its current line must be back on the entry
    // shown, not on the one left.
    EXPECT_EQ(list->currentIndex().row(), menu->currentIndex());
}
