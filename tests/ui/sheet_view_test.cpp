// The sheet's view as a person meets it on a catalogue that scrolls: Tab
// walks the fields in row order and scrolls each into view, a click edits
// the field clicked, the locked sheet takes no key, click or focus, and
// what is drawn is what the model holds, in view or scrolled to.
#include "app_fixture.h"
#include "ui/sheet/sheet_delegate.h"
#include "ui/sheet/sheet_view.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace panuvo;
using namespace panuvo::testing;

namespace {

constexpr int ROWS = 150; // taller than the 800 px offscreen screen

class SheetViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (Lang lang : LANGUAGES)
            for (int i = 0; i < ROWS; ++i)
                data.INGREDIENTS[index_of(lang)] << code_of(lang) + " " + QString::number(i);
        data.INGREDIENT_MAPS = NameMaps::build(data.INGREDIENTS);
        root = new QWidget;
        app = std::make_unique<IngredientApp>(root, AppServices{data, dialogs, desktop, 1});
        ASSERT_TRUE(QTest::qWaitForWindowActive(root));
        view = app->sheet_view;
    }
    void TearDown() override {
        delete root.data();
        app.reset();
    }
    // The row and field whose line edit has the focus, or (-1, name).
    std::pair<int, Field> focused() const {
        QLineEdit* editor = view->editor();
        if (!editor || QApplication::focusWidget() != editor)
            return {-1, Field::name};
        return {view->currentIndex().row(), *app->sheet().field_at(view->currentIndex())};
    }
    QRect field_rect(int row, Field field) const {
        const auto* delegate = static_cast<SheetDelegate*>(view->itemDelegate());
        return delegate->field_rect(view->visualRect(app->sheet().cell(row, field)), field);
    }
    bool wholly_in_view(int row, Field field) const {
        return view->viewport()->rect().contains(field_rect(row, field));
    }
    void click(int row, Field field, QPoint offset = {-6, 0}) const {
        const QRect area = field_rect(row, field);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          QPoint(area.right(), area.center().y()) + offset);
    }
    static void key(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
    QImage drawn(int row, Field field) const {
        QCoreApplication::processEvents();
        return view->viewport()->grab(field_rect(row, field)).toImage();
    }

    ReferenceData data;
    FakeDialogs dialogs;
    FakeDesktop desktop;
    QPointer<QWidget> root;
    std::unique_ptr<IngredientApp> app;
    SheetView* view = nullptr;
};

} // namespace

TEST_F(SheetViewTest, TabWalksEveryFieldInRowOrderAndScrollsItIntoView) {
    ASSERT_EQ(focused(), std::make_pair(0, Field::amount));
    std::vector<std::pair<int, Field>> order;
    for (int row = 1; row < ROWS; ++row)
        order.emplace_back(row, Field::amount);
    for (int row = ROWS; row < ROWS + 3; ++row) {
        order.emplace_back(row, Field::name);
        order.emplace_back(row, Field::amount);
    }
    for (const auto& [row, field] : order) {
        key(Qt::Key_Tab);
        ASSERT_EQ(focused(), std::make_pair(row, field));
        EXPECT_TRUE(wholly_in_view(row, field)) << row;
        EXPECT_EQ(view->editor()->selectedText(), app->sheet().text(row, field)) << row;
    }
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), app->choose_btn);
    // Back from the buttons to the last field, and up from the top to the
    // last control of the window.
    key(Qt::Key_Backtab);
    EXPECT_EQ(focused(), std::make_pair(ROWS + 2, Field::amount));
    view->open_field(app->sheet().cell(0, Field::amount), true);
    EXPECT_TRUE(wholly_in_view(0, Field::amount));
    key(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), app->close_btn);
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), std::make_pair(0, Field::amount));
}

// The click's place is the cursor's; a text that reads as zero is
// selected, so the first key replaces it.
TEST_F(SheetViewTest, AClickEditsTheFieldClickedWhereItWasClicked) {
    struct Case {
        const char* name;
        const char* before;
        const char* after; // once "250" is typed
    };
    const Case cases[] = {{"a_number", "12", "12250"},     {"zero", "0", "250"},
                          {"rescaled_zero", "0.0", "250"}, {"recipe_zero", "0.00", "250"},
                          {"comma_zero", "0,0", "250"},    {"text", "abc", "abc250"}};
    const int row = 3;
    for (const Case& c : cases) {
        app->calc_btn->setFocus(); // no field open: the view takes the click
        app->sheet().set_text(row, Field::amount, QString::fromUtf8(c.before));
        click(row, Field::amount);
        ASSERT_EQ(focused(), std::make_pair(row, Field::amount)) << c.name;
        QTest::keyClicks(QApplication::focusWidget(), "250");
        EXPECT_EQ(app->sheet().text(row, Field::amount), QString::fromUtf8(c.after)) << c.name;
    }
    // A click on a label edits nothing and leaves the focus where it was.
    app->calc_btn->setFocus();
    const QRect label = view->visualRect(app->sheet().index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, label.center());
    EXPECT_EQ(QApplication::focusWidget(), app->calc_btn);
}

TEST_F(SheetViewTest, TheLockedSheetTakesNoKeyClickOrFocusAndIsDrawnSo) {
    const QImage open = drawn(1, Field::amount);
    app->open_multiplication_window();
    root->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(root));
    EXPECT_EQ(view->editor(), nullptr);
    const QImage locked = drawn(1, Field::amount);
    EXPECT_NE(locked, open);
    app->reset_btn->setEnabled(true); // a control to start from
    app->reset_btn->setFocus();
    click(1, Field::amount);
    EXPECT_EQ(QApplication::focusWidget(), app->reset_btn);
    EXPECT_EQ(focused().first, -1);
    view->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(focused().first, -1);
    QTest::keyClicks(view, "7");
    EXPECT_EQ(app->sheet().text(1, Field::amount), "0");
    // Every row alike, scrolled to as well.
    view->scrollToBottom();
    EXPECT_EQ(drawn(ROWS - 1, Field::amount), locked);
    app->on_mult_window_close();
    QCoreApplication::processEvents();
    view->scrollToBottom(); // the focus went back to the first field, and the view with it
    EXPECT_EQ(drawn(ROWS - 1, Field::amount), open);
}

// A row written while out of view shows its text when scrolled to, as a
// row written in view does.
TEST_F(SheetViewTest, ARowOutOfViewShowsWhatTheModelHoldsWhenScrolledTo) {
    const int far = ROWS - 2;
    ASSERT_FALSE(wholly_in_view(far, Field::amount));
    app->disable_ui_elements();
    app->sheet().set_text(far, Field::amount, QStringLiteral("42"));
    app->enable_ui_elements();
    view->scrollTo(app->sheet().cell(far, Field::amount), QAbstractItemView::PositionAtCenter);
    app->sheet().set_text(far + 1, Field::amount, QStringLiteral("42"));
    EXPECT_EQ(drawn(far, Field::amount), drawn(far + 1, Field::amount));
    app->sheet().set_text(far + 1, Field::amount, QStringLiteral("43"));
    EXPECT_NE(drawn(far, Field::amount), drawn(far + 1, Field::amount));
}
