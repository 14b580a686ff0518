// On a sheet that scrolls, rows far out of view take new texts later than
// the rows in view; everything that reads the sheet, and every field the
// baker or a screen reader meets, holds the final texts at once.
#include "app_fixture.h"

#include "data/extra_rows.h"
#include "sharing/mail_url.h"
#include "ui/multiplication_window.h"
#include "worksheet/extra_names.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <functional>

using namespace panuvo;
using namespace panuvo::testing;

namespace {

constexpr int ROWS = 200; // the 800 px offscreen screen shows about 25
constexpr int FAR = 150;  // a row far below the view at the top

QString name_of(Lang lang, int row) {
    return code_of(lang) + QStringLiteral(" %1 (g)").arg(row);
}

// ROWS ingredients in six languages, and one recipe that fills the first
// row, two rows far below and the first extra row.
ReferenceData long_catalogue() {
    ReferenceData data;
    for (Lang lang : LANGUAGES) {
        for (int row = 0; row < ROWS; ++row)
            data.INGREDIENTS[index_of(lang)] << name_of(lang, row);
        data.RECIPE_NAMES[index_of(lang)] << code_of(lang) + QStringLiteral(" recipe");
    }
    data.INGREDIENT_MAPS = NameMaps::build(data.INGREDIENTS);
    data.RECIPE_MAPS = NameMaps::build(data.RECIPE_NAMES);
    RecipeAmounts far;
    far.set(name_of(Lang::NL, 0), 100);
    far.set(name_of(Lang::NL, 120), 250);
    far.set(name_of(Lang::NL, ROWS - 1), 2.675);
    far.set(EXTRA_INGREDIENTS[0], 30);
    data.RECIPES.insert(QStringLiteral("NL recipe"), far);
    return data;
}

// Keeps the accessibility layer active, as a screen reader does, while it
// lives.
struct ScreenReaderListening {
    ScreenReaderListening() { QAccessible::setActive(true); }
    ~ScreenReaderListening() { QAccessible::setActive(false); }
};

// Counts the window activations and deactivations a widget is given.
class ActivationCount : public QObject {
public:
    explicit ActivationCount(QObject* watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
            ++count;
        return false;
    }
};

class RowsOutOfView : public ::testing::Test {
protected:
    void SetUp() override {
        root = new QWidget;
        app = std::make_unique<IngredientApp>(root, AppServices{data, dialogs, desktop, 1});
        ASSERT_TRUE(app->started());
        ASSERT_TRUE(QTest::qWaitForWindowActive(root));
        scroll = root->findChild<QScrollArea*>("worksheet_scroll");
        ASSERT_GT(scroll->verticalScrollBar()->maximum(), 0);
        // The widgets as Qt holds them, taken while every row is current:
        // reading them later asks the grid for nothing.
        for (int row = 0; row < grid().row_count(); ++row) {
            amounts << grid().field(row, Field::amount);
            labels << grid().label_widget(row);
        }
    }
    void TearDown() override {
        delete root.data();
        app.reset();
    }
    WorksheetGrid& grid() const { return app->worksheet_grid(); }
    int rows() const { return grid().row_count(); }
    void fill(const QString& text) const {
        for (int row = 0; row < rows(); ++row)
            grid().set_text(row, Field::amount, text);
        grid().catch_up();
    }
    // Whether the amount field of `row` lies wholly in the scroll area's view.
    bool seen(int row) const {
        QWidget* viewport = scroll->viewport();
        const QRect area(amounts[row]->mapTo(viewport, QPoint(0, 0)), amounts[row]->size());
        return viewport->rect().contains(area);
    }
    // Whether no part of the row of `row` shows in the view.
    bool out_of_view(int row) const {
        QWidget* viewport = scroll->viewport();
        const QRect area(labels[row]->mapTo(viewport, QPoint(0, 0)), labels[row]->size());
        return !viewport->rect().intersects(area);
    }
    void wait_for_catch_up() const {
        EXPECT_TRUE(QTest::qWaitFor([this] { return grid().rows_behind() == 0; }));
    }
    // The sheet as the program hands it to the mail program.
    QByteArray mail() {
        app->send_email();
        return desktop.opened_urls.empty() ? QByteArray() : desktop.opened_urls.back();
    }
    // The mail it would hand over for `amounts` by grid row in the current
    // language, with the extra rows' names as they stand.
    QByteArray mail_of(const std::function<QString(int)>& amount) const {
        SheetTexts sheet;
        sheet.language = app->language;
        sheet.ingredient_names = app->get_ingredients();
        for (int row = 0; row < ROWS; ++row)
            sheet.amount_texts.insert(sheet.ingredient_names[row], amount(row));
        for (int i = 0; i < int(EXTRA_INGREDIENTS.size()); ++i) {
            sheet.amount_texts.insert(EXTRA_INGREDIENTS[i], amount(ROWS + i));
            sheet.extra_names[i] = grid().text(ROWS + i, Field::name);
        }
        sheet.total_display = app->total_var.get();
        return mail_url(app->language, build_sheet_listing(sheet));
    }

    ReferenceData data = long_catalogue();
    FakeDialogs dialogs;
    FakeDesktop desktop;
    QPointer<QWidget> root;
    std::unique_ptr<IngredientApp> app;
    QScrollArea* scroll = nullptr;
    QList<QLineEdit*> amounts;
    QList<QLabel*> labels;
};

struct Operation {
    const char* name;
    std::function<void(IngredientApp&)> run;
    std::function<QString(int row)> amount; // expected afterwards, by grid row
};

} // namespace

TEST_F(RowsOutOfView, EveryReadingAfterAnOperationHasTheFinalTexts) {
    const auto recipe = [](int row) {
        const std::map<int, QString> filled{
            {0, "100.00"}, {120, "250.00"}, {ROWS - 1, "2.67"}, {ROWS, "30.00"}};
        return filled.contains(row) ? filled.at(row) : QStringLiteral("0");
    };
    const Operation operations[] = {
        {"reset", [](IngredientApp& a) { a.reset_values(); }, [](int) { return "0"; }},
        {"recipe", [](IngredientApp& a) { a.load_recipe("FR recipe"); }, recipe},
        {"rescale", [](IngredientApp& a) { a.rescale_values(2 * 10 * (ROWS + 3)); },
         [](int) { return "20.0"; }},
        {"rescale_from_the_window",
         [](IngredientApp& a) {
             a.calculate_total();
             a.open_multiplication_window();
             auto* window = static_cast<MultiplicationWindow*>(a.mult_window.data());
             window->multiplier()->setText("2");
             window->findChild<QPushButton*>("enter_btn")->click();
         },
         [](int) { return "20.0"; }},
        {"undo",
         [](IngredientApp& a) {
             a.reset_values();
             QTest::keyClick(a.calc_btn, Qt::Key_Z, Qt::ControlModifier);
         },
         [](int) { return "10"; }},
        {"redo",
         [](IngredientApp& a) {
             a.reset_values();
             QTest::keyClick(a.calc_btn, Qt::Key_Z, Qt::ControlModifier);
             QTest::keyClick(a.calc_btn, Qt::Key_Y, Qt::ControlModifier);
         },
         [](int) { return "0"; }},
    };
    for (const Operation& operation : operations) {
        fill("10");
        app->calculate_total();
        operation.run(*app);
        EXPECT_GT(grid().rows_behind(), 0) << operation.name; // rows out of view wait
        for (int row = 0; row < rows(); ++row) {
            EXPECT_EQ(grid().text(row, Field::amount), operation.amount(row))
                << operation.name << " row " << row;
            // As the totals count it.
            EXPECT_EQ(grid().amount_readings()[std::size_t(row)].amount,
                      read_amount(operation.amount(row)).amount)
                << operation.name << " row " << row;
        }
        EXPECT_EQ(mail(), mail_of(operation.amount)) << operation.name;
        for (int row = 0; row < rows(); ++row)
            EXPECT_EQ(grid().field(row, Field::amount)->text(), operation.amount(row))
                << operation.name << " row " << row;
        QApplication::processEvents();
    }
}

TEST_F(RowsOutOfView, ASwitchRenamesEveryRowForReadersAndAfterTheCatchUpInTheWidgets) {
    fill("7");
    app->set_language(Lang::DE);
    EXPECT_GT(grid().rows_behind(), 0);
    const auto expect_german = [this](const std::function<QString(int)>& label,
                                      const std::function<QString(int)>& name, const char* how) {
        for (int row = 0; row < ROWS; ++row) {
            EXPECT_EQ(label(row), name_of(Lang::DE, row) + " :") << how << " row " << row;
            EXPECT_EQ(name(row), name_of(Lang::DE, row)) << how << " row " << row;
        }
        for (int i = 0; i < int(EXTRA_INGREDIENTS.size()); ++i)
            EXPECT_EQ(name(ROWS + i), default_extra_name(Lang::DE, i + 1) + " (g)") << how;
    };
    expect_german([this](int row) { return grid().label(row); },
                  [this](int row) { return grid().accessible_name(row, Field::amount); }, "grid");
    EXPECT_EQ(mail(), mail_of([](int) { return "7"; }));
    // The catch-up, with nothing asking for a row.
    wait_for_catch_up();
    expect_german([this](int row) { return labels[row]->text(); },
                  [this](int row) {
                      QAccessibleInterface* face =
                          QAccessible::queryAccessibleInterface(amounts[row]);
                      return face->text(QAccessible::Name);
                  },
                  "widgets");
    for (QLineEdit* field : amounts)
        EXPECT_EQ(field->text(), "7");
}

TEST_F(RowsOutOfView, WhileAScreenReaderListensEveryRowIsWrittenAtOnce) {
    fill("7");
    app->reset_values();
    ASSERT_GT(grid().rows_behind(), 0);
    const ScreenReaderListening reader;
    EXPECT_EQ(grid().rows_behind(), 0); // it came too late for nothing
    EXPECT_EQ(amounts[FAR]->text(), "0");
    app->set_language(Lang::IT);
    EXPECT_EQ(grid().rows_behind(), 0);
    EXPECT_EQ(labels[FAR]->text(), name_of(Lang::IT, FAR) + " :");
    EXPECT_EQ(amounts[FAR]->accessibleName(), name_of(Lang::IT, FAR));
}

// The row just below the view is out of it until Tab reaches it, and Qt
// selects a field's text as the focus comes in.
TEST_F(RowsOutOfView, TabIntoTheRowBelowTheViewSelectsItsFinalText) {
    fill("10");
    app->rescale_values(2 * 10 * (ROWS + 3));
    app->enable_ui_elements();                // as the multiplication window's closing does
    scroll->verticalScrollBar()->setValue(0); // where the disabled focus had moved it
    int below = 0;
    while (!out_of_view(below))
        ++below;
    ASSERT_LT(below, ROWS);
    ASSERT_EQ(amounts[below]->text(), "10"); // its text comes late
    grid().field(below - 1, Field::amount)->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), amounts[below]);
    EXPECT_TRUE(seen(below)); // scrolled to
    EXPECT_EQ(amounts[below]->text(), "20.0");
    EXPECT_EQ(amounts[below]->selectedText(), "20.0");
    QTest::keyClicks(amounts[below], "7");
    EXPECT_EQ(amounts[below]->text(), "7");
    EXPECT_EQ(grid().text(below, Field::amount), "7");
}

TEST_F(RowsOutOfView, TheFocusedFieldTakesAWriteAtOnceEvenOutOfView) {
    fill("10");
    grid().field(FAR, Field::amount)->setFocus();
    scroll->verticalScrollBar()->setValue(0);
    ASSERT_FALSE(seen(FAR));
    app->reset_values();
    EXPECT_EQ(amounts[FAR]->text(), "0"); // what the next key edits
}

TEST_F(RowsOutOfView, AMarkStaysThroughTheLateWriteOfItsText) {
    QLineEdit* far = grid().field(FAR, Field::amount);
    far->setFocus();
    far->selectAll();
    QTest::keyClicks(far, "500g");
    app->calculate_total();
    ASSERT_FALSE(far->toolTip().isEmpty());
    amounts[0]->setFocus();
    app->reset_values();
    EXPECT_TRUE(far->toolTip().isEmpty());
    grid().catch_up();
    QTest::keyClick(amounts[0], Qt::Key_Z, Qt::ControlModifier); // the sheet's undo
    ASSERT_EQ(far->text(), "0");                                 // its text comes late
    EXPECT_EQ(grid().text(FAR, Field::amount), "500g");
    EXPECT_EQ(grid().note(FAR), far->toolTip());
    wait_for_catch_up();
    EXPECT_EQ(far->text(), "500g");
    EXPECT_FALSE(far->toolTip().isEmpty());
    EXPECT_FALSE(far->accessibleDescription().isEmpty());
}

// Locking changes the state of every field at once; the rows out of view
// learn of it, and repaint, when they catch up.
TEST_F(RowsOutOfView, LockingIsRealForEveryRowAndLooksTheSameWhenScrolledTo) {
    app->open_multiplication_window();
    for (int row = 0; row < rows(); ++row)
        EXPECT_FALSE(amounts[row]->isEnabled()) << row;
    for (int i = 0; i < int(EXTRA_INGREDIENTS.size()); ++i)
        EXPECT_FALSE(grid().enabled(ROWS + i, Field::name));
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    QApplication::processEvents();
    EXPECT_EQ(amounts[ROWS - 1]->grab().toImage(), amounts[1]->grab().toImage());
    scroll->verticalScrollBar()->setValue(0);
    app->on_mult_window_close();
    for (int row = 0; row < rows(); ++row)
        EXPECT_TRUE(grid().field(row, Field::amount)->isEnabled()) << row;
    app->open_multiplication_window();
    app->on_mult_window_close();
    wait_for_catch_up(); // with nothing asking for a row
    for (int row = 0; row < rows(); ++row)
        EXPECT_TRUE(amounts[row]->isEnabled()) << row;
    EXPECT_EQ(next_tab_stop(amounts[FAR]), amounts[FAR + 1]);
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    QApplication::processEvents();
    EXPECT_EQ(amounts[ROWS - 1]->grab().toImage(), amounts[1]->grab().toImage());
}

// Rows out of view take their enabled state late, as their texts; every
// field a Tab or the program's focus can reach takes it at once.
TEST_F(RowsOutOfView, AfterTheLockEveryFocusReachesTheFieldItAimsAt) {
    QScrollBar* bar = scroll->verticalScrollBar();
    const auto lock_and_unlock = [this] {
        app->open_multiplication_window();
        app->on_mult_window_close();
    };
    const auto tab = [](bool forward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                        forward ? Qt::NoModifier : Qt::ShiftModifier);
        return QApplication::focusWidget();
    };
    // The view ends with the first block: the next row starts a block out of view.
    const int next_block = BLOCK_ROWS;
    bar->setValue(labels[next_block]->mapTo(scroll->widget(), QPoint(0, 0)).y() -
                  scroll->viewport()->height());
    ASSERT_FALSE(out_of_view(next_block - 1));
    ASSERT_TRUE(out_of_view(next_block));
    lock_and_unlock();
    amounts[next_block - 1]->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(tab(true), amounts[next_block]);
    // From the controls around the sheet, to its last row and to its first.
    bar->setValue(0);
    lock_and_unlock();
    app->choose_btn->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(tab(false), amounts[rows() - 1]);
    EXPECT_TRUE(seen(rows() - 1)); // scrolled to, though the Tab came from outside
    bar->setValue(bar->maximum());
    lock_and_unlock();
    app->close_btn->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(tab(true), amounts[0]);
    EXPECT_TRUE(seen(0));
    // The focus given back to a field that the wheel scrolled out of view,
    // after a rescale gave it a new text.
    fill("10");
    amounts[FAR]->setFocus(Qt::MouseFocusReason);
    bar->setValue(0);
    ASSERT_TRUE(out_of_view(FAR));
    app->calculate_total();
    app->open_multiplication_window();
    auto* window = static_cast<MultiplicationWindow*>(app->mult_window.data());
    window->multiplier()->setText("2");
    window->findChild<QPushButton*>("enter_btn")->click();
    EXPECT_EQ(QApplication::focusWidget(), amounts[FAR]);
    EXPECT_EQ(amounts[FAR]->text(), "20.0");
    EXPECT_EQ(tab(true), amounts[FAR + 1]);
    EXPECT_EQ(tab(false), amounts[FAR]);
    EXPECT_EQ(tab(false), amounts[FAR - 1]);
}

// Qt hands each activation and deactivation of the window to every widget
// in it; rows out of view are given the last one when they come into view.
TEST_F(RowsOutOfView, RowsOutOfViewMeetTheWindowsActivationWhenScrolledTo) {
    ActivationCount near(amounts[1]);
    ActivationCount far(amounts[ROWS - 1]);
    for (QEvent::Type type : {QEvent::WindowDeactivate, QEvent::WindowActivate}) {
        QEvent activation(type);
        QApplication::sendEvent(root, &activation);
    }
    EXPECT_EQ(near.count, 2);
    EXPECT_EQ(far.count, 0);
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    EXPECT_EQ(far.count, 1); // before it is painted
}
