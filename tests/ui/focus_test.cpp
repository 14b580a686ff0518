// Where the keyboard focus is at start and after each way of closing a
// secondary window: locking disables the button that opened the window, and
// the focus must not stay on the close button, where one Space ends the
// program.
#include "app_fixture.h"
#include "ui/sheet/sheet_view.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>

using namespace panuvo;
using namespace panuvo::testing;

namespace {

class Focus : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // QApplication::focusWidget() is null until a window of the program is active, and every
        // key here goes through it. A failure here makes GoogleTest skip the test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(root));
    }
    // A key as the user presses it: to whatever has the focus.
    static void press(Qt::Key key) {
        // Looked up at each press, since the key before may have moved the focus. This function
        // hides the fixture's own press, which takes a key combination.
        QWidget* target = QApplication::focusWidget();
        ASSERT_TRUE(target);
        QTest::keyClick(target, key);
        // Runs deferred deletions too, so a window closed by the key is gone before the caller
        // looks.
        settle();
    }
    // Opens the window from the keyboard, Space on its button.
    void open_with(QPushButton* opener) {
        // The key goes to the focus, not to a given widget, so the button must have the focus
        // first.
        opener->setFocus();
        press(Qt::Key_Space);
    }
    void expect_focus_back_on(QPushButton* opener, const char* way) {
        settle();
        EXPECT_EQ(QApplication::focusWidget(), opener) << way;
        EXPECT_NE(QApplication::focusWidget(), app->close_btn) << way;
        // One more Space opens the window again; it never ends the program.
        press(Qt::Key_Space);
        // root is a QPointer: it turns null when the main window is destroyed, which is how an
        // ended program would show.
        ASSERT_TRUE(root) << way;
        // Either window will do, because both openers share this helper. For the same reason both
        // close calls follow, which leaves the next round with no window open.
        EXPECT_TRUE(app->mult_window || app->recipe_window) << way;
        app->on_mult_window_close();
        app->on_recipe_window_close();
        settle();
    }
    QPushButton* button_of(QWidget* window, const char* name) const {
        return window->findChild<QPushButton*>(name);
    }
};

struct Way {
    const char* name;
    // Takes the app so that the window pointers are read when the way is run, after the window has
    // been opened for that round.
    std::function<void(IngredientApp&)> close;
};

} // namespace

TEST_F(Focus, StartsInTheFirstAmountFieldWhereTypingReplacesTheZero) {
    ASSERT_TRUE(app->sheet_view->editor());
    EXPECT_EQ(QApplication::focusWidget(), app->sheet_view->editor());
    EXPECT_EQ(app->sheet_view->currentIndex(), amount("Farine (g)").index());
    // The zero has to be selected when the field opens; otherwise the digits would join it, as in
    // "0500" or "5000".
    QTest::keyClicks(QApplication::focusWidget(), "500");
    EXPECT_EQ(amount("Farine (g)")->text(), "500");
}

TEST_F(Focus, ReturnsToTheRescaleButtonAfterEveryWayOfClosingTheMultiplicationWindow) {
    type("Farine (g)", "250");
    app->calculate_total();
    const Way ways[] = {
        {"enter_button",
         [this](IngredientApp& a) {
             QTest::mouseClick(button_of(a.mult_window, "enter_btn"), Qt::LeftButton);
         }},
        {"cancel_button",
         [this](IngredientApp& a) {
             QTest::mouseClick(button_of(a.mult_window, "cancel_btn"), Qt::LeftButton);
         }},
        {"escape", [](IngredientApp&) { press(Qt::Key_Escape); }},
        {"return_in_a_field", [](IngredientApp&) { press(Qt::Key_Return); }},
        {"window_manager", [](IngredientApp& a) { a.mult_window->close(); }},
        {"error_box",
         [](IngredientApp& a) {
             // A multiplier and a divisor together are refused with an error box. The fixture's
             // dialogs only record it, so nothing waits for an answer, and the window must still
             // close.
             a.multiply_entry->setText("2");
             a.divide_entry->setText("3");
             a.multiply_entry->setFocus();
             press(Qt::Key_Enter);
         }},
    };
    for (const Way& way : ways) {
        open_with(app->rescale_btn);
        ASSERT_TRUE(app->mult_window) << way.name;
        // Escape and Return go to whatever has the focus, so without this wait they could land in
        // the main window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(app->mult_window)) << way.name;
        way.close(*app);
        EXPECT_FALSE(app->mult_window) << way.name;
        expect_focus_back_on(app->rescale_btn, way.name);
    }
}

TEST_F(Focus, ReturnsToTheChooseButtonAfterEveryWayOfClosingTheRecipeWindow) {
    // Finds the list through the window open at the time of the call; a pointer kept from an
    // earlier round could dangle.
    const auto list = [](IngredientApp& a) {
        return a.recipe_window->findChild<QListWidget*>("recipe_list");
    };
    const Way ways[] = {
        {"selection", [list](IngredientApp& a) { list(a)->setCurrentRow(1); }},
        {"return_on_a_line",
         [list](IngredientApp& a) {
             list(a)->setFocus();
             press(Qt::Key_Return);
         }},
        {"cancel_button",
         [this](IngredientApp& a) {
             QTest::mouseClick(button_of(a.recipe_window, "cancel_btn"), Qt::LeftButton);
         }},
        {"escape", [](IngredientApp&) { press(Qt::Key_Escape); }},
        {"window_manager", [](IngredientApp& a) { a.recipe_window->close(); }},
    };
    for (const Way& way : ways) {
        open_with(app->choose_btn);
        ASSERT_TRUE(app->recipe_window) << way.name;
        ASSERT_TRUE(QTest::qWaitForWindowActive(app->recipe_window)) << way.name;
        way.close(*app);
        // Gives a closing that is still queued its turn before the check. The multiplication loop
        // has no such step.
        settle();
        EXPECT_FALSE(app->recipe_window) << way.name;
        expect_focus_back_on(app->choose_btn, way.name);
    }
}

// Where no window manager gives the keyboard to the new window, or when the
// baker clicks back into the main window, keys go to the main window's focus.
TEST_F(Focus, AStraySpaceInTheLockedMainWindowDoesNotEndTheProgram) {
    for (QPushButton* opener : {app->rescale_btn, app->choose_btn}) {
        open_with(opener);
        // The main window's own focus widget, which it remembers even while another window is
        // active; QApplication::focusWidget() could name a widget of the new window instead. The
        // Space is sent straight to it, whichever window is active.
        EXPECT_NE(root->focusWidget(), app->close_btn);
        QTest::keyClick(root->focusWidget(), Qt::Key_Space);
        settle();
        ASSERT_TRUE(root);
        app->on_mult_window_close();
        app->on_recipe_window_close();
        settle();
    }
}

TEST_F(Focus, MultiplicationWindowOpensInItsFirstCountWhereTypingReplacesTheZero) {
    open_with(app->rescale_btn);
    ASSERT_TRUE(QTest::qWaitForWindowActive(app->mult_window));
    EXPECT_EQ(QApplication::focusWidget(), app->left_entries[0]);
    QTest::keyClicks(QApplication::focusWidget(), "12");
    // A zero that was not selected would leave "012" or "120".
    EXPECT_EQ(app->left_entries[0]->text(), "12");
}

TEST_F(Focus, ReturnInTheMultiplierFieldRescalesAsTheEnterButtonDoes) {
    type("Farine (g)", "250");
    app->calculate_total();
    app->open_multiplication_window();
    app->multiply_entry->setText("2");
    QTest::keyClick(app->multiply_entry, Qt::Key_Return);
    settle();
    EXPECT_FALSE(app->mult_window);
    // 250 times 2, written with one decimal. The total is renewed as well, without another call of
    // calculate_total().
    EXPECT_EQ(amount("Farine (g)")->text(), "500.0");
    EXPECT_EQ(app->total_var.get(), "500.0 g");
}

TEST_F(Focus, ReturnOnTheFocusedCancelButtonCancels) {
    type("Farine (g)", "250");
    app->calculate_total();
    app->open_multiplication_window();
    // Set so that a Return that ran Enter would show: the amount would become "500.0" instead of
    // staying "250" as typed.
    app->multiply_entry->setText("2");
    QTest::keyClick(button_of(app->mult_window, "cancel_btn"), Qt::Key_Return);
    settle();
    EXPECT_FALSE(app->mult_window);
    EXPECT_EQ(amount("Farine (g)")->text(), "250");
}
