/*
 * Exercises the multiplication window over a sheet that totals 500.0 g. A test opens it, fills in
 * piece counts on the left and weights on the right, or a multiplier or divisor, presses Enter and
 * reads back the sheet, the totals and the boxes recorded by the fake dialogs. Success, refusal
 * and cancelling all end the same way, with the window gone and the main window unlocked. The
 * window is opened again for each attempt, so its buttons are looked up anew each time.
 */
#include "app_fixture.h"
#include "worksheet/total_decision.h"

#include <QComboBox>
#include <QPushButton>

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace panuvo;
using namespace panuvo::testing;

namespace {

class MultiplicationWindow : public AppFixture {
protected:
    // Flour 250 g and milk 125 ml (250 g): a total of 500.0 g.
    void SetUp() override {
        AppFixture::SetUp();
        type("Farine (g)", "250");
        type("Lait (ml)", "125");
        app->calculate_total();
    }
    // Needs an open window, since mult_window is null after a close. The result is null if no
    // button has that object name.
    QPushButton* window_button(const char* name) const {
        return app->mult_window->findChild<QPushButton*>(name);
    }
    void press_enter() { QTest::mouseClick(window_button("enter_btn"), Qt::LeftButton); }
    void expect_closed_and_unlocked() {
        settle();
        EXPECT_FALSE(app->mult_window);
        EXPECT_TRUE(app->calc_btn->isEnabled());
        EXPECT_TRUE(app->language_menu->isEnabled());
        for (const FieldRef& f : amount_fields())
            EXPECT_TRUE(f->isEnabled());
    }
};

} // namespace

TEST_F(MultiplicationWindow, OpensLockedWithFreshFields) {
    app->open_multiplication_window();
    ASSERT_TRUE(app->mult_window);
    EXPECT_EQ(app->mult_window->windowTitle(), "Calcul de multiplication");
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    EXPECT_EQ(app->mult_window->minimumSize(), app->mult_window->maximumSize());
    EXPECT_FALSE(app->rescale_btn->isEnabled());
    // Leaves values behind on purpose: after closing and reopening, none of them may come back.
    app->left_entries[0]->setText("12");
    app->multiply_entry->setText("2");
    app->on_mult_window_close();
    app->open_multiplication_window();
    // The loop indexes seven rows, so a different count has to end the test here.
    ASSERT_EQ(app->left_entries.size(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(app->left_entries[i]->text(), "0");
        EXPECT_EQ(app->right_entries[i]->text(), "0");
    }
    // The multiplier and divisor start empty, unlike the piece fields, which start at "0".
    EXPECT_EQ(app->multiply_entry->text(), "");
    EXPECT_EQ(app->divide_entry->text(), "");
}

TEST_F(MultiplicationWindow, SecondOpenOnlyRaisesTheWindow) {
    app->open_multiplication_window();
    QWidget* first = app->mult_window;
    app->open_multiplication_window();
    EXPECT_EQ(app->mult_window, first);
    // The unchanged pointer alone would not reveal a second window left under root, so the
    // children are counted too.
    EXPECT_EQ(root->findChildren<QWidget*>("mult_window").size(), 1);
    EXPECT_FALSE(app->calc_btn->isEnabled());
}

TEST_F(MultiplicationWindow, PiecesRescaleEveryAmountInProportion) {
    app->open_multiplication_window();
    // 12 pieces of 80 g make 960 g. Against the total of 500 g the factor is 1.92, which takes the
    // flour from 250 to 480 and the milk from 125 to 240.
    app->left_entries[0]->setText("12");
    app->right_entries[0]->setText("80");
    press_enter();
    EXPECT_EQ(amount("Farine (g)")->text(), "480.0");
    EXPECT_EQ(amount("Lait (ml)")->text(), "240.0");
    // Zero amounts are rewritten as well, so "0" becomes "0.0".
    EXPECT_EQ(amount("extra 1")->text(), "0.0");
    EXPECT_EQ(app->total_var.get(), "960.0 g");
    EXPECT_TRUE(dialogs.shown.empty());
    expect_closed_and_unlocked();
}

TEST_F(MultiplicationWindow, DivisorRescalesTheDisplayedTotal) {
    // Typed after the total was calculated, so 500.0 g is still on display. The divisor gives 500
    // / 3 = 166.67 and the flour 250 / 3 = 83.33, while the text that is no number becomes 0.0.
    type("Sel (g)", "abc");
    app->open_multiplication_window();
    app->divide_entry->setText("3");
    press_enter();
    EXPECT_EQ(amount("Farine (g)")->text(), "83.33");
    EXPECT_EQ(amount("Sel (g)")->text(), "0.0");
    EXPECT_EQ(app->total_var.get(), "166.67 g");
    expect_closed_and_unlocked();
}

TEST_F(MultiplicationWindow, ErrorsShowTheirBoxThenCloseAndUnlock) {
    // One row holds the texts typed into the window and the message expected in return. The name
    // only labels a failure.
    struct Case {
        const char* name;
        const char* count;
        const char* weight;
        const char* multiplier;
        const char* divisor;
        const char* message;
    };
    // The first message is expected in English although the window is in French; the others are
    // translated.
    const Case cases[] = {
        {"combination_always_english", "12", "80", "2", "",
         "Cannot combine per-piece calculations with multiplication or division."},
        {"multiply_and_divide", "0", "0", "2", "3",
         "Impossible d'utiliser à la fois la multiplication et la division."},
        // Numbers that each read but overflow once multiplied.
        {"pieces_overflow", "1e308", "1e308", "", "",
         "Entrez un nombre positif valide pour le nouveau poids total."},
        {"divisor_overflow", "0", "0", "", "5e-324",
         "Entrez un nombre positif valide pour le nouveau poids total."},
    };
    for (const Case& c : cases) {
        // Boxes pile up in the fake, so they are cleared for the count below to cover this case
        // alone.
        dialogs.shown.clear();
        app->open_multiplication_window();
        app->left_entries[0]->setText(c.count);
        app->right_entries[0]->setText(c.weight);
        app->multiply_entry->setText(c.multiplier);
        app->divide_entry->setText(c.divisor);
        press_enter();
        ASSERT_EQ(dialogs.shown.size(), 1u) << c.name;
        EXPECT_EQ(dialogs.shown[0].title, "Erreur") << c.name;
        EXPECT_EQ(dialogs.shown[0].message, QString::fromUtf8(c.message)) << c.name;
        // A refusal must leave the sheet as typed: "250" and not "250.0", which a rewrite would
        // give.
        EXPECT_EQ(amount("Farine (g)")->text(), "250") << c.name;
        expect_closed_and_unlocked();
    }
}

// A total beyond the largest number is never shown: calculating it says it
// is too large and keeps the last total, and rescaling the sheet is refused
// the same way rather than filling it with inf and nan.
TEST_F(MultiplicationWindow, SheetTooLargeToComputeIsNotRescaled) {
    // Each number is a valid double, but their sum of 2e308 is past the largest one, about
    // 1.8e308.
    type("Farine (g)", "1e308");
    type("Sel (g)", "1e308");
    app->calculate_total();
    EXPECT_EQ(app->total_var.get(), "500.0 g");
    app->open_multiplication_window();
    app->multiply_entry->setText("2");
    press_enter();
    // One box comes from calculate_total() and the other from pressing Enter.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    for (const auto& shown : dialogs.shown)
        EXPECT_EQ(shown.message, total_too_large(Lang::FR));
    EXPECT_EQ(amount("Farine (g)")->text(), "1e308");
    EXPECT_EQ(amount("Lait (ml)")->text(), "125");
    expect_closed_and_unlocked();
}

TEST_F(MultiplicationWindow, StaleTotalWithEmptyFieldsStopsOnZeroAndKeepsTheTarget) {
    app->reset_values();
    // The target is taken from the displayed total, 500 times 2, but the proportion needs the real
    // sum of the fields, which is 0 after the reset.
    app->total_var.set("500.0 g"); // an earlier total still on display
    app->open_multiplication_window();
    app->multiply_entry->setText("2");
    press_enter();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].message, "Le poids total actuel est 0. Impossible de recalculer.");
    // The target has already been written when the zero sum stops the rescaling, and it stays.
    EXPECT_EQ(app->newtotal_var.get(), "1000.0");
    EXPECT_EQ(amount("Farine (g)")->text(), "0");
    expect_closed_and_unlocked();
}

TEST_F(MultiplicationWindow, CancelAndWindowManagerCloseChangeNothing) {
    for (bool by_window_manager : {false, true}) {
        app->open_multiplication_window();
        // Had this been applied, the new total would read 1000.0 instead of the 500.0 checked
        // below.
        app->multiply_entry->setText("2");
        if (by_window_manager)
            app->mult_window->close();
        else
            QTest::mouseClick(window_button("cancel_btn"), Qt::LeftButton);
        EXPECT_EQ(amount("Farine (g)")->text(), "250");
        EXPECT_EQ(app->total_var.get(), "500.0 g");
        EXPECT_EQ(app->newtotal_var.get(), "500.0");
        expect_closed_and_unlocked();
    }
}

TEST_F(MultiplicationWindow, EscapeClosesLikeCancel) {
    app->open_multiplication_window();
    // The key goes to a text field and not to the window, so Escape has to work in the middle of
    // typing.
    QTest::keyClick(app->multiply_entry, Qt::Key_Escape);
    expect_closed_and_unlocked();
}

// Each widget keeps its own padding, inside its cell: 5 px above and below
// every field, 5 px left and right of " x " and " g ", 10 px above and below
// the button row and 5 px on either side of each button. The window is the
// content plus 20 x 40 px, the content at its top.
TEST_F(MultiplicationWindow, KeepsEachWidgetsOwnPadding) {
    app->open_multiplication_window();
    // Positions are read only once the layout has been applied.
    settle();
    QWidget* content = app->multiply_entry->parentWidget();
    // Gives a widget's rectangle in the content's coordinates, so that widgets can be compared
    // whatever their direct parent.
    const auto at = [content](QWidget* w) {
        return QRect(w->mapTo(content, QPoint(0, 0)), w->size());
    };
    // QRect::bottom() is the last row inside the rectangle, hence the 1 taken off. A field ending
    // at 24 and the next starting at 35 leave 35 - 24 - 1 = 10 free rows.
    const auto gap_below = [&](QWidget* upper, QWidget* lower) {
        return at(lower).top() - at(upper).bottom() - 1;
    };
    EXPECT_EQ(at(app->left_entries[0]).top(), 5);
    for (int i = 1; i < 7; ++i)
        EXPECT_EQ(gap_below(app->left_entries[i - 1], app->left_entries[i]), 10) << i;
    EXPECT_EQ(gap_below(app->left_entries[6], app->multiply_entry), 10);
    EXPECT_EQ(gap_below(app->multiply_entry, app->divide_entry), 10);
    QPushButton* enter = window_button("enter_btn");
    QPushButton* cancel = window_button("cancel_btn");
    // The divisor field's 5 px below add to the button row's 10 px above.
    EXPECT_EQ(gap_below(app->divide_entry, enter), 5 + 10);
    EXPECT_EQ(content->height() - at(enter).bottom() - 1, 10);
    EXPECT_EQ(at(cancel).left() - at(enter).right() - 1, 5 + 5);

    // The multiplier field fills its column, which the weight column follows
    // at once; the " g " column ends 5 px after its label.
    EXPECT_EQ(at(app->right_entries[0]).left() - at(app->multiply_entry).right() - 1, 0);
    // Any " g " label will do for measuring the column, so the first one found is kept.
    QLabel* grams = nullptr;
    for (QLabel* label : content->findChildren<QLabel*>())
        if (label->text() == " g " && !grams)
            grams = label;
    ASSERT_TRUE(grams);
    EXPECT_EQ(at(grams).left() - at(app->right_entries[0]).right() - 1, 5);
    EXPECT_EQ(content->width() - at(grams).right() - 1, 5);

    EXPECT_EQ(content->pos(), QPoint(10, 10));
    // With the content at (10, 10) and at its size hint, 10 px remain on the right and 30 px
    // below.
    EXPECT_EQ(app->mult_window->size(), content->sizeHint() + QSize(20, 40));
}
