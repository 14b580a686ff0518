// Undo and redo as the baker meets them: keys pressed wherever the focus is,
// the sheet read as sharing reads it. A key that seems to do nothing, or
// redo lost to a step that changed nothing, is what these guard.
#include "app_fixture.h"

#include "sharing/sheet_listing.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>

using namespace panuvo;
using namespace panuvo::testing;

namespace {

const QKeyCombination UNDO = Qt::CTRL | Qt::Key_Z;
const QKeyCombination REDO_KEYS[] = {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y};
const QString FLOUR = QStringLiteral("Farine (g)");

class UndoKeys : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_TRUE(QTest::qWaitForWindowActive(root));
    }
    // Over the whole text of the focused field.
    static void type_into_focus(const QString& text) {
        press(Qt::CTRL | Qt::Key_A);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }
    QString flour() const { return app->sheet_texts().amount_texts.value(FLOUR); }
    QString total() const { return app->sheet_texts().total_display; }
    void choose_recipe(int line) {
        QTest::mouseClick(app->choose_btn, Qt::LeftButton);
        ASSERT_TRUE(app->recipe_window);
        app->recipe_window->findChild<QListWidget*>("recipe_list")->setCurrentRow(line);
        settle();
    }
    void multiply(const QString& factor) {
        QTest::mouseClick(app->rescale_btn, Qt::LeftButton);
        ASSERT_TRUE(app->mult_window);
        app->multiply_entry->setText(factor);
        QTest::mouseClick(app->mult_window->findChild<QPushButton*>("enter_btn"), Qt::LeftButton);
        settle();
    }
};

} // namespace

// The program starts with the focus in the first amount field. A reset
// written into it leaves it nothing of its own to undo or redo, so both
// keys pressed there act on the sheet.
TEST_F(UndoKeys, RedoKeysInAFieldWithoutRedoOfItsOwnRedoTheSheet) {
    for (const QKeyCombination redo : REDO_KEYS) {
        SCOPED_TRACE(QKeySequence(redo).toString().toStdString());
        type_into_focus(QStringLiteral("500"));
        ASSERT_EQ(flour(), "500");
        app->reset_values();
        ASSERT_EQ(flour(), "0");
        press(UNDO);
        EXPECT_EQ(flour(), "500");
        press(redo);
        EXPECT_EQ(flour(), "0");
    }
}

// Doing again what the sheet already shows changes nothing: no step is
// recorded, and the reset undone before can still be redone.
TEST_F(UndoKeys, AnOperationThatChangesNothingKeepsWhatCanBeRedone) {
    const struct {
        const char* name;
        std::function<void()> prepare; // the sheet the operation repeats
        std::function<void()> repeat;
    } cases[] = {
        {"rescale x1",
         [this] {
             type_into_focus(QStringLiteral("100"));
             multiply(QStringLiteral("2"));
         },
         [this] { multiply(QStringLiteral("1")); }},
        {"the same recipe", [this] { choose_recipe(0); }, [this] { choose_recipe(0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        const QString prepared = flour();
        const QString prepared_total = total();
        ASSERT_NE(prepared, "0");
        QTest::mouseClick(app->reset_btn, Qt::LeftButton);
        press(UNDO);
        ASSERT_EQ(flour(), prepared);
        c.repeat();
        EXPECT_EQ(flour(), prepared);
        EXPECT_EQ(total(), prepared_total);
        press(REDO_KEYS[0]);
        EXPECT_EQ(flour(), "0");
        EXPECT_EQ(total(), "0 g");
    }
}
