// Ctrl+Z brings back the whole sheet as it was before a reset, a recipe
// choice, a rescale or a language switch; Ctrl+Shift+Z and Ctrl+Y redo.
#include "app_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>

using namespace panuvo;
using namespace panuvo::testing;

namespace {

const QKeyCombination UNDO = Qt::CTRL | Qt::Key_Z;
const QKeyCombination REDO_KEYS[] = {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y};

class SheetUndo : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_TRUE(QTest::qWaitForWindowActive(root));
    }
    // Every text of the sheet, field by field in grid order, with the mark
    // of each amount field, then the two displays.
    QStringList sheet() const {
        QStringList texts;
        const SheetModel& sheet = app->sheet();
        for (int row = 0; row < sheet.row_count(); ++row)
            for (Field field : {Field::name, Field::amount})
                if (const QModelIndex cell = sheet.cell(row, field); cell.isValid())
                    texts << cell.data().toString() +
                                 (cell.data(Qt::ToolTipRole).toString().isEmpty() ? ""
                                                                                  : " [marked]");
        return texts << app->total_var.get() << app->newtotal_var.get();
    }
    // Flour "500g" (counts for nothing, so marked), milk 100 ml, a named
    // extra row of 30 g, then calculated.
    void type_sheet() {
        type("Farine (g)", "500g");
        type("Lait (ml)", "100");
        extra_name(1)->setText("Noix");
        type("extra 1", "30");
        QTest::mouseClick(app->calc_btn, Qt::LeftButton);
    }
    void choose_recipe(int line) {
        QTest::mouseClick(app->choose_btn, Qt::LeftButton);
        ASSERT_TRUE(app->recipe_window);
        app->recipe_window->findChild<QListWidget*>("recipe_list")->setCurrentRow(line);
        settle();
    }
    void rescale_to_pieces(const QString& count, const QString& weight) {
        QTest::mouseClick(app->rescale_btn, Qt::LeftButton);
        ASSERT_TRUE(app->mult_window);
        app->left_entries[0]->setText(count);
        app->right_entries[0]->setText(weight);
        QTest::mouseClick(app->mult_window->findChild<QPushButton*>("enter_btn"), Qt::LeftButton);
        settle();
    }
    void choose_language(const QString& display_name) {
        app->language_menu->setFocus();
        const int index = app->language_menu->findText(display_name);
        app->language_menu->setCurrentIndex(index);
        emit app->language_menu->activated(index);
    }
};

struct Operation {
    const char* name;
    std::function<void()> run;
};

} // namespace

// From wherever the operation leaves the focus: the button, or the selector.
TEST_F(SheetUndo, EachOperationIsUndoneFieldByFieldAndRedone) {
    const Operation operations[] = {
        {"reset", [this] { QTest::mouseClick(app->reset_btn, Qt::LeftButton); }},
        {"recipe", [this] { choose_recipe(1); }},
        {"rescale", [this] { rescale_to_pieces("12", "80"); }},
        {"language", [this] { choose_language("Français"); }},
    };
    for (const Operation& operation : operations) {
        type_sheet();
        const QStringList before = sheet();
        operation.run();
        const QStringList after = sheet();
        ASSERT_NE(after, before) << operation.name;
        press(UNDO);
        EXPECT_EQ(sheet(), before) << operation.name;
        press(REDO_KEYS[0]);
        EXPECT_EQ(sheet(), after) << operation.name;
    }
}

// Called without their windows, as the operations of the application may
// be, a recipe choice and a rescale are steps of their own.
TEST_F(SheetUndo, OperationsRunWithoutTheirWindowsAreUndoneToo) {
    const Operation operations[] = {
        {"recipe", [this] { app->load_recipe("Pain"); }},
        {"rescale", [this] { app->rescale_values(960); }},
    };
    for (const Operation& operation : operations) {
        type_sheet();
        const QStringList before = sheet();
        operation.run();
        app->enable_ui_elements(); // both leave the fields they wrote disabled
        ASSERT_NE(sheet(), before) << operation.name;
        app->reset_btn->setFocus();
        press(UNDO);
        EXPECT_EQ(sheet(), before) << operation.name;
    }
}

TEST_F(SheetUndo, BothRedoKeysRedo) {
    for (QKeyCombination redo : REDO_KEYS) {
        type_sheet();
        QTest::mouseClick(app->reset_btn, Qt::LeftButton);
        press(UNDO);
        EXPECT_EQ(amount("Farine (g)")->text(), "500g");
        press(redo);
        EXPECT_EQ(amount("Farine (g)")->text(), "0") << QKeySequence(redo).toString().toStdString();
    }
}

// An undo undoes what its step did: after a switch the earlier language
// comes back with the sheet as it was, never the French names in the
// German window; redo switches again.
TEST_F(SheetUndo, UndoingASwitchBringsBackTheEarlierLanguage) {
    type_sheet();
    extra_name(3)->setText("Sesam");
    choose_language("Deutsch");
    EXPECT_EQ(extra_name(1)->text(), "zusätzlich 1");
    press(UNDO);
    EXPECT_EQ(app->language, Lang::FR);
    EXPECT_EQ(app->language_menu->currentText(), "Français");
    EXPECT_EQ(root->windowTitle(), "Calculateur d'ingrédients");
    EXPECT_EQ(app->calc_btn->text(), "Calculer le total");
    EXPECT_EQ(label(0)->text(), "Farine (g) :");
    EXPECT_EQ(extra_name(1)->text(), "Noix");
    EXPECT_EQ(extra_name(2)->text(), "supplémentaire 2");
    EXPECT_EQ(extra_name(3)->text(), "Sesam");
    EXPECT_EQ(amount("Farine (g)")->text(), "500g");
    EXPECT_EQ(amount("Farine (g)")->toolTip(), "pas un nombre : compte pour 0");
    EXPECT_EQ(amount("Lait (ml)")->toolTip(), "");

    press(REDO_KEYS[0]);
    EXPECT_EQ(app->language, Lang::DE);
    EXPECT_EQ(app->language_menu->currentText(), "Deutsch");
    EXPECT_EQ(root->windowTitle(), "Zutatenrechner");
    EXPECT_EQ(label(0)->text(), "Mehl (g) :");
    EXPECT_EQ(extra_name(1)->text(), "zusätzlich 1");
    EXPECT_EQ(extra_name(3)->text(), "zusätzlich 3");
    EXPECT_EQ(amount("Mehl (g)")->text(), "500g");
    EXPECT_EQ(amount("Mehl (g)")->toolTip(), "keine Zahl: zählt als 0");
}

// Two switches in a row are two steps, each undone to its own language.
TEST_F(SheetUndo, EachSwitchOfARowIsUndoneToItsLanguage) {
    type_sheet();
    choose_language("Nederlands");
    choose_language("Deutsch");
    press(UNDO);
    EXPECT_EQ(app->language, Lang::NL);
    EXPECT_EQ(extra_name(1)->text(), "extra 1");
    press(UNDO);
    EXPECT_EQ(app->language, Lang::FR);
    EXPECT_EQ(extra_name(1)->text(), "Noix");
    press(REDO_KEYS[1]);
    EXPECT_EQ(app->language, Lang::NL);
    EXPECT_EQ(app->language_menu->currentText(), "Nederlands");
}

// Ctrl+Z in a field undoes the field's own typing first; only once it has
// none left does it undo the sheet.
TEST_F(SheetUndo, TheFocusedFieldUndoesItsOwnTypingFirst) {
    type_sheet();
    QTest::mouseClick(app->reset_btn, Qt::LeftButton);
    QLineEdit* flour = amount("Farine (g)").edit();
    flour->setFocus();
    type("Farine (g)", "750");
    press(UNDO);
    EXPECT_NE(flour->text(), "750");
    EXPECT_EQ(extra_name(1)->text(), "supplémentaire 1"); // the sheet is untouched
    for (int i = 0; i < 5 && flour->isUndoAvailable(); ++i)
        press(UNDO);
    ASSERT_FALSE(flour->isUndoAvailable());
    EXPECT_EQ(flour->text(), "0");
    EXPECT_EQ(extra_name(1)->text(), "supplémentaire 1");
    press(UNDO);
    EXPECT_EQ(flour->text(), "500g");
    EXPECT_EQ(extra_name(1)->text(), "Noix");
    // Redo likewise: the field's own first, when it has one.
    flour->undo(); // nothing to undo after the sheet wrote it
    type("Farine (g)", "1");
    flour->undo();
    press(REDO_KEYS[0]);
    EXPECT_EQ(flour->text(), "1");
    EXPECT_EQ(extra_name(1)->text(), "Noix");
}

TEST_F(SheetUndo, TwentyOneOperationsInARowAreUndoneOneByOne) {
    for (int i = 1; i <= 21; ++i) {
        type("Farine (g)", QString::number(i));
        QTest::mouseClick(app->reset_btn, Qt::LeftButton);
    }
    for (int i = 21; i >= 1; --i) {
        press(UNDO);
        EXPECT_EQ(amount("Farine (g)")->text(), QString::number(i));
    }
    press(UNDO); // nothing older
    EXPECT_EQ(amount("Farine (g)")->text(), "1");
    for (int i = 2; i <= 21; ++i) {
        press(REDO_KEYS[1]);
        EXPECT_EQ(amount("Farine (g)")->text(), QString::number(i));
    }
    press(REDO_KEYS[1]);
    EXPECT_EQ(amount("Farine (g)")->text(), "0");
}

// While a secondary window is open the main window takes no undo, and a
// window closed without a choice leaves no step behind.
TEST_F(SheetUndo, ALockedMainWindowTakesNoUndo) {
    type_sheet();
    QTest::mouseClick(app->reset_btn, Qt::LeftButton);
    const QStringList reset = sheet();
    for (QPushButton* opener : {app->choose_btn, app->rescale_btn}) {
        QTest::mouseClick(opener, Qt::LeftButton);
        root->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(root));
        QTest::keyClick(app->total_entry, Qt::Key_Z, Qt::ControlModifier);
        settle();
        EXPECT_EQ(sheet(), reset);
        app->on_recipe_window_close();
        app->on_mult_window_close();
        settle();
    }
    press(UNDO);
    EXPECT_EQ(amount("Farine (g)")->text(), "500g");
}

TEST_F(SheetUndo, TheButtonsTooltipsEndWithTheShortcut) {
    for (const auto& [menu, hint] :
         {std::pair{"Français", "Annuler : Ctrl+Z"}, std::pair{"Deutsch", "Rückgängig: Strg+Z"}}) {
        choose_language(QString::fromUtf8(menu));
        for (QPushButton* button : {app->reset_btn, app->choose_btn, app->rescale_btn})
            EXPECT_TRUE(button->toolTip().endsWith(QString::fromUtf8(hint)))
                << button->toolTip().toStdString();
    }
}
