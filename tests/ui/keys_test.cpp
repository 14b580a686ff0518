// What keys and clicks do in the fields the baker types into: a command key
// types nothing, a click into a lone "0" selects it, Tab stops only where
// something can be done, and the keypad's Enter is Enter.
#include "app_fixture.h"
#include "ui/sheet/sheet_view.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <functional>

using namespace panuvo;
using namespace panuvo::testing;

namespace {

class Keys : public AppFixture {
protected:
    // Runs `check` on the amount and name fields of the main window, then on
    // those of the multiplication window, while each window takes typing.
    void for_each_field(const std::function<void(QLineEdit*)>& check) {
        extra_name(1)->setText("0");
        for (const FieldRef& field : {amount("Farine (g)"), amount("extra 2"), extra_name(1)})
            check(field.edit()); // the line edit the view opens on it
        app->open_multiplication_window();
        for (QLineEdit* field : {app->left_entries[0], app->right_entries[6], app->multiply_entry})
            check(field);
        app->on_mult_window_close();
        settle();
    }
    static std::string name_of(QLineEdit* field) { return field->accessibleName().toStdString(); }
};

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;     // what the keyboard delivers with the key
    const char* expected; // the field's text afterwards
};

} // namespace

TEST_F(Keys, CommandKeysTypeNothingWhileAltGrStillTypes) {
    const KeyCase cases[] = {
        {"alt_letter", Qt::Key_C, Qt::AltModifier, "c", "0"},
        {"alt_shift_letter", Qt::Key_C, Qt::AltModifier | Qt::ShiftModifier, "C", "0"},
        {"alt_digit", Qt::Key_5, Qt::AltModifier, "5", "0"},
        {"ctrl_letter", Qt::Key_J, Qt::ControlModifier, "j", "0"},
        {"meta_letter", Qt::Key_C, Qt::MetaModifier, "c", "0"},
        // AltGr on X11 adds no command modifier; elsewhere it comes as Ctrl+Alt.
        {"alt_gr_x11", Qt::Key_At, Qt::GroupSwitchModifier, "@", "@"},
        {"alt_gr_as_ctrl_alt", Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier, "@", "@"},
        {"alt_gr_euro", Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, "€", "€"},
        {"plain_digit", Qt::Key_7, Qt::NoModifier, "7", "7"},
    };
    for (const KeyCase& c : cases)
        for_each_field([&c](QLineEdit* field) {
            ASSERT_TRUE(field->isEnabled());
            field->setText("0");
            field->selectAll();
            QTest::sendKeyEvent(QTest::Click, field, c.key, QString::fromUtf8(c.text), c.modifiers);
            EXPECT_EQ(field->text(), QString::fromUtf8(c.expected))
                << c.name << " in " << name_of(field);
        });
}

TEST_F(Keys, TheFieldsOwnCommandKeysStillWork) {
    for_each_field([](QLineEdit* field) {
        field->setText("0");
        field->selectAll();
        QTest::keyClicks(field, "250");
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_A, QStringLiteral("a"),
                            Qt::ControlModifier);
        EXPECT_EQ(field->selectedText(), "250") << name_of(field);
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_Z, QStringLiteral("z"),
                            Qt::ControlModifier);
        EXPECT_EQ(field->text(), "0") << name_of(field);
    });
}

TEST_F(Keys, AClickIntoALoneZeroSelectsItSoTypingReplacesIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"0", "1000"},   {"0.0", "1000"},    {"0.00", "1000"},   {"0,0", "1000"},    {"-0", "1000"},
        {" 0 ", "1000"}, {"250", "2501000"}, {"0.5", "0.51000"}, {"abc", "abc1000"}, {"", "1000"}};
    for (const auto& [before, after] : cases)
        for_each_field([before, after](QLineEdit* field) {
            field->setText(QString::fromLatin1(before));
            field->deselect();
            const QPoint right_end(field->width() - 4, field->height() / 2);
            QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, right_end);
            QTest::keyClicks(field, "1000");
            EXPECT_EQ(field->text(), QString::fromLatin1(after))
                << before << " in " << name_of(field);
        });
}

// Tab from the last control of the main window goes round to the sheet,
// whose view opens its first amount field, with no stop between them that
// shows nothing.
TEST_F(Keys, TheSheetIsTheOnlyTabStopOfTheWorksheet) {
    EXPECT_EQ(next_tab_stop(app->close_btn), app->sheet_view);
    QWidget* w = app->sheet_view;
    do {
        // The view, or the line edit it has open on a field.
        const bool in_sheet = w == app->sheet_view || app->sheet_view->isAncestorOf(w);
        EXPECT_FALSE(!in_sheet && app->input_frame->isAncestorOf(w))
            << w->objectName().toStdString();
        w = next_tab_stop(w);
    } while (w != app->sheet_view);
}

// The displays are Tab stops where they are shown, below the reset button
// and above the rescale button, so that a screen reader user reads the
// totals again at any time; Shift+Tab walks the same way back.
TEST_F(Keys, TheDisplaysAreTabStopsWhereTheyAreShown) {
    const std::vector<QWidget*> order = {app->reset_btn, app->total_entry, app->newtotal_entry,
                                         app->rescale_btn};
    for (std::size_t i = 1; i < order.size(); ++i) {
        EXPECT_EQ(next_tab_stop(order[i - 1]), order[i]) << i;
        QWidget* before = order[i]->previousInFocusChain();
        while (!(before->focusPolicy() & Qt::TabFocus))
            before = before->previousInFocusChain();
        EXPECT_EQ(before, order[i - 1]) << i;
    }
}

TEST_F(Keys, KeypadEnterInTheMultiplicationWindowRunsEnter) {
    type("Farine (g)", "250");
    app->calculate_total();
    for (QLineEdit* (*field)(IngredientApp&) :
         {+[](IngredientApp& a) { return a.left_entries[3]; },
          +[](IngredientApp& a) { return a.multiply_entry; }}) {
        app->open_multiplication_window();
        app->multiply_entry->setText("2");
        QTest::keyClick(field(*app), Qt::Key_Enter, Qt::KeypadModifier);
        settle();
        EXPECT_FALSE(app->mult_window);
        EXPECT_EQ(app->total_var.get(), amount("Farine (g)")->text() + " g");
    }
    EXPECT_EQ(amount("Farine (g)")->text(), "1000.0");
}
