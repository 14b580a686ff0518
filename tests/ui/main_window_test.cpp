/*
 * Runs the application's main window through a shared fixture and checks its texts, block order,
 * sheet cells, locking, keyboard focus, icon and closing. Tests read widgets straight from app and
 * reach sheet fields by ingredient name or row, so the expected names follow the language in
 * force. Positions are compared only after root has been shown and its events processed, and focus
 * only once the window is active. Where a different catalogue is needed, a test builds a second
 * application on a root of its own, and the paint-order test does without the fixture.
 */
#include "app_fixture.h"

#include "data/extra_rows.h"
#include "ui/sheet/sheet_view.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace panuvo;
using namespace panuvo::testing;

namespace {

// Row and column of a field in the sheet, as the view lays its cells out.
std::pair<int, int> cell_of(const QModelIndex& index) {
    return {index.row(), index.column()};
}

// Adds layout and focus queries to the fixture. They return plain values that compare with
// EXPECT_EQ, so a missing label or a focus outside the sheet shows up as a failed comparison.
class MainWindow : public AppFixture {
protected:
    // Maps the widget's own origin into root's coordinates, so that widgets nested at different
    // depths, such as top_frame inside bottom_frame, compare on one scale. The widget must be a
    // descendant of root, as mapTo requires.
    int top_of(QWidget* w) const { return w->mapTo(root, QPoint(0, 0)).y(); }
    // The cell of the row's label.
    std::pair<int, int> label_cell(int row) const {
        const SheetModel& sheet = app->sheet();
        // Stops at the first column that holds no field and displays the label's text. The extra
        // rows need the search: column 0 of row 3 is a name field, so it is passed over and the
        // result is (3, 1).
        for (int column = 0; column < SheetModel::COLUMNS; ++column)
            if (!sheet.field_at(sheet.index(row, column)) &&
                sheet.index(row, column).data().toString() == sheet.label(row))
                return {row, column};
        // No real cell has negative coordinates, so a label that is not found fails the caller's
        // comparison.
        return {-1, -1};
    }
    // The field whose line edit has the keyboard focus.
    std::optional<FieldRef> focused() const {
        // An open editor is not enough, it must hold the focus itself. With the focus on a button
        // the result is nullopt, which equals no field.
        QLineEdit* editor = app->sheet_view->editor();
        if (!editor || QApplication::focusWidget() != editor)
            return std::nullopt;
        // The row and field come from the current cell, which relies on the cell under edit being
        // the current one: a label cell would have no field to dereference.
        const QModelIndex index = app->sheet_view->currentIndex();
        return FieldRef(app.get(), index.row(), *app->sheet().field_at(index));
    }
    // Sends the key to whichever widget has the focus now, so repeated calls walk on from where
    // the last one ended. Some widget must have the focus. Backtab is the key Qt reports for
    // Shift+Tab.
    static void press_tab(bool forward = true) {
        QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab);
    }
};

} // namespace

TEST_F(MainWindow, OpensInFrenchWithTheRetitledTexts) {
    EXPECT_EQ(root->windowTitle(), "Calculateur d'ingrédients");
    EXPECT_EQ(app->calc_btn->text(), "Calculer le total");
    EXPECT_EQ(app->reset_btn->text(), "Réinitialiser");
    EXPECT_EQ(app->choose_btn->text(), "Choisir");
    EXPECT_EQ(app->recipe_label->text(), "Recettes de pâte de base :");
    EXPECT_EQ(app->close_btn->text(), "Fermer");
    EXPECT_EQ(app->total_label->text(), "Poids total :");
    EXPECT_EQ(app->newtotal_label->text(), "Nouveau poids total :");
    EXPECT_EQ(app->rescale_btn->text(), "Recalculer");
    EXPECT_EQ(app->language_label->text(), "Choix de langue :");
    EXPECT_EQ(app->language_menu->currentText(), "Français");
    // The total carries its unit even before a calculation, while the new total is a bare number.
    EXPECT_EQ(app->total_entry->text(), "0 g");
    EXPECT_EQ(app->newtotal_entry->text(), "0");
    EXPECT_EQ(app->total_entry->font().family(), "Arial");
    EXPECT_EQ(app->total_entry->font().pointSize(), 12);
}

TEST_F(MainWindow, StacksTheGridOnTopAndTheLanguageAndOutputRowsLowest) {
    // The layout gives the blocks their final positions only once the window is shown and the
    // pending events have run; before that the tops would mean nothing.
    root->show();
    QCoreApplication::processEvents();
    // Listed from top to bottom. Each block is compared with its predecessor by a strict
    // less-than, so two blocks side by side at the same height fail as well.
    const std::vector<QWidget*> blocks{app->input_frame,   app->button_frame, app->total_frame,
                                       app->rescale_frame, app->top_frame,    app->output_row};
    for (std::size_t i = 1; i < blocks.size(); ++i)
        EXPECT_LT(top_of(blocks[i - 1]), top_of(blocks[i]))
            << blocks[i]->objectName().toStdString();
    EXPECT_EQ(app->top_frame->parentWidget(), app->bottom_frame);
    EXPECT_TRUE(app->top_frame->isAncestorOf(app->mail_btn));
    EXPECT_TRUE(app->output_row->isAncestorOf(app->close_btn));
}

TEST_F(MainWindow, PlacesIngredientRowsThenExtraRowsInTheGrid) {
    const QStringList names = app->get_ingredients();
    ASSERT_EQ(names.size(), 3);
    // Three ingredients and three extra rows. The loops below count on both sizes, hence the
    // assertions that end the test.
    ASSERT_EQ(app->sheet().row_count(), 6);
    // Ingredient i takes row i, with its label in column 0 and its amount in column 1.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(label(i)->text(), names[i] + " :");
        EXPECT_EQ(label_cell(i), std::make_pair(i, 0));
        EXPECT_EQ(cell_of(amount(names[i]).index()), std::make_pair(i, 1));
        EXPECT_EQ(amount(names[i])->text(), "0");
    }
    // An extra row starts with an editable name, which moves the label to column 1 and the amount
    // to column 2. Names count from 1 and EXTRA_INGREDIENTS from 0: for i = 0 the row is 3, the
    // name extra_name(1) and the amount that of EXTRA_INGREDIENTS[0].
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cell_of(extra_name(i + 1).index()), std::make_pair(3 + i, 0));
        EXPECT_EQ(label(3 + i)->text(), "(g) :");
        EXPECT_EQ(label_cell(3 + i), std::make_pair(3 + i, 1));
        EXPECT_EQ(cell_of(amount(EXTRA_INGREDIENTS[i]).index()), std::make_pair(3 + i, 2));
    }
    // As the window shows them: the amounts in the second column, the
    // extra amounts to the right of it.
    const QRect flour = app->sheet_view->visualRect(amount(names[0]).index());
    EXPECT_GT(flour.left(), app->sheet_view->visualRect(app->sheet().index(0, 0)).left());
    EXPECT_GT(app->sheet_view->visualRect(amount("extra 1").index()).left(), flour.left());
    // The displayed name is French, while the amount beside it is looked up under the fixed key
    // "extra 1".
    EXPECT_EQ(extra_name(1)->text(), "supplémentaire 1");
    // Only amounts count as entries: the three extra name fields would make it 9.
    EXPECT_EQ(app->entries().size(), 6);
}

// Only the paddings of the layout separate a label from its display.
TEST_F(MainWindow, TotalRowsPutNoSpacingBetweenLabelAndDisplay) {
    root->show();
    QCoreApplication::processEvents();
    // QRect::right() is the last pixel inside the rectangle, so the next free one is right() + 1.
    // A label at x 10 that is 50 wide has its right at 59, and the display must start at 60.
    EXPECT_EQ(app->total_entry->x(), app->total_label->geometry().right() + 1);
    EXPECT_EQ(app->newtotal_entry->x(), app->newtotal_label->geometry().right() + 1);
}

TEST_F(MainWindow, EmptyCatalogueLeavesOnlyTheExtraRows) {
    ReferenceData empty;
    // The dialogs and the root are declared before the application, so they are destroyed after
    // it.
    FakeDialogs other_dialogs;
    QWidget other_root;
    IngredientApp other(&other_root, {empty, other_dialogs, desktop, 1});
    // With no ingredients the extra rows move up to row 0, so the third one is row 2, with its
    // amount still in column 2.
    EXPECT_EQ(other.sheet().row_count(), 3);
    EXPECT_EQ(other.sheet().label(2), "(g) :");
    EXPECT_EQ(cell_of(other.sheet().cell(other.entries().value("extra 3"), Field::amount)),
              std::make_pair(2, 2));
}

TEST_F(MainWindow, EveryWindowCarriesTheProgramsIcon) {
    // Lists compare in order, so the icon has to report its sizes from the smallest to the
    // largest.
    const QList<QSize> sizes{{16, 16}, {32, 32}, {48, 48}, {64, 64}};
    const auto expect_icon = [&](QWidget* window) {
        const QIcon icon = window->windowIcon();
        EXPECT_EQ(icon.availableSizes(), sizes) << window->objectName().toStdString();
        // Compiled in: every size reads.
        for (const QSize& size : sizes)
            EXPECT_EQ(icon.pixmap(size).size(), size) << window->objectName().toStdString();
    };
    // The icon is set some time after the window is built, so checking at once could find none.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !root->windowIcon().isNull(); }));
    expect_icon(root);
    app->open_multiplication_window();
    expect_icon(app->mult_window);
    app->on_mult_window_close();
    app->open_recipe_window();
    expect_icon(app->recipe_window);
}

// Reading the icon waits for the main window's first paint, and follows it.
TEST(ProgramIcon, ComesRightAfterTheFirstPaintOfTheMainWindow) {
    // Installed on the application, this filter sees an event before its receiver does. It notes
    // whether the icon was already set when the main window was first painted.
    struct FirstPaint : QObject {
        bool painted = false;
        bool icon_at_paint = false;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint && watched->objectName() == "main_window" &&
                !painted) {
                // Only the first paint counts: a later one, with the icon in place by then, would
                // overwrite icon_at_paint with true.
                painted = true;
                icon_at_paint = !QApplication::windowIcon().isNull();
            }
            // Returning false lets the event go on to its receiver, so watching does not disturb
            // the painting.
            return false;
        }
    } first_paint;
    // The application icon is shared by the whole process and may be left from an earlier test.
    // Unless it is cleared first, the wait below would end at once and icon_at_paint would be
    // true.
    QApplication::setWindowIcon(QIcon());
    qApp->installEventFilter(&first_paint);
    const ReferenceData data = small_reference_data();
    FakeDialogs dialogs;
    FakeDesktop desktop;
    QWidget root;
    // The filter recognises the window by this name, so it is set before the application is built
    // on it.
    root.setObjectName("main_window");
    IngredientApp app(&root, {data, dialogs, desktop, 1});
    // Nothing here shows root, so the paint has to come from the application showing it. The wait
    // also runs the events that deliver the paint.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::windowIcon().isNull(); }));
    qApp->removeEventFilter(&first_paint);
    EXPECT_TRUE(first_paint.painted);
    EXPECT_FALSE(first_paint.icon_at_paint);
    EXPECT_EQ(root.windowIcon().availableSizes().size(), 4);
}

TEST_F(MainWindow, ListsTheSevenLockableButtonsInOrder) {
    const QList<QPushButton*> expected{app->mail_btn,   app->pdf_btn,  app->print_btn,
                                       app->choose_btn, app->calc_btn, app->reset_btn,
                                       app->rescale_btn};
    // List equality checks the order as well as the members.
    EXPECT_EQ(app->buttons, expected);
    EXPECT_EQ(app->mail_btn->text(), "Mail");
    EXPECT_EQ(app->pdf_btn->text(), "PDF");
    EXPECT_EQ(app->print_btn->text(), "PRINT");
    // Close stays out of the list, in keeping with the locking test, where it remains usable while
    // the listed buttons are disabled.
    EXPECT_FALSE(app->buttons.contains(app->close_btn));
}

TEST_F(MainWindow, LockingDisablesButtonsSelectorAndFieldsOnly) {
    app->disable_ui_elements();
    for (QPushButton* b : app->buttons)
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_FALSE(app->language_menu->isEnabled());
    for (const FieldRef& f : amount_fields())
        EXPECT_FALSE(f->isEnabled());
    for (const FieldRef& f : extra_name_fields())
        EXPECT_FALSE(f->isEnabled());
    EXPECT_TRUE(app->close_btn->isEnabled());
    // The two displays are never open to typing, so locking leaves them enabled but read-only.
    for (QLineEdit* d : {app->total_entry, app->newtotal_entry}) {
        EXPECT_TRUE(d->isEnabled());
        EXPECT_TRUE(d->isReadOnly());
    }

    app->enable_ui_elements();
    for (QPushButton* b : app->buttons)
        EXPECT_TRUE(b->isEnabled());
    EXPECT_TRUE(app->language_menu->isEnabled());
    // Unlocking must bring the selector back as a pure choice list, not as a box that accepts
    // typed text.
    EXPECT_FALSE(app->language_menu->isEditable());
    for (const FieldRef& f : amount_fields())
        EXPECT_TRUE(f->isEnabled());
    EXPECT_TRUE(app->total_entry->isReadOnly());
}

TEST_F(MainWindow, CloseButtonDestroysTheMainWindowWithItsSecondaryWindow) {
    app->open_recipe_window();
    // A QPointer turns null when its widget is destroyed, so it can still be read after the close,
    // where a plain pointer would dangle.
    QPointer<QWidget> secondary = app->recipe_window;
    // Without this, the final check on secondary would also pass if no window had ever opened.
    ASSERT_TRUE(secondary);
    EXPECT_TRUE(app->close_btn->isEnabled());
    QTest::mouseClick(app->close_btn, Qt::LeftButton);
    settle();
    EXPECT_FALSE(root);
    EXPECT_FALSE(secondary);
}

TEST_F(MainWindow, WindowManagerCloseDestroysTheMainWindow) {
    // close() sends the same close event as the window's title bar, so this takes the path that
    // bypasses close_btn.
    root->close();
    settle();
    EXPECT_FALSE(root);
}

TEST_F(MainWindow, ReturnInAnAmountFieldCalculatesAndTabWalksTheGrid) {
    // A widget receives the keyboard focus only in an active window; before that focusWidget() can
    // be null and the keys would have no target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(root));
    type("Farine (g)", "500");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(app->total_var.get(), "500.0 g");
    EXPECT_EQ(focused(), amount("Farine (g)")); // Return leaves the field open

    // Tab goes down the amounts first, then takes the name before the amount in each extra row.
    // Label cells are skipped.
    const std::vector<FieldRef> order{amount("Lait (ml)"), amount("Sel (g)"), extra_name(1),
                                      amount("extra 1"),   extra_name(2),     amount("extra 2"),
                                      extra_name(3),       amount("extra 3")};
    for (const FieldRef& next : order) {
        press_tab();
        EXPECT_EQ(focused(), next) << next.row();
        // focusWidget() is a plain QWidget, so the selection is read as a property. The whole text
        // must be selected on arrival, so that typing replaces it.
        EXPECT_EQ(QApplication::focusWidget()->property("selectedText").toString(), next.text());
    }
    // After the last field Tab leaves the sheet rather than wrapping inside it, and going back
    // enters it at that same last field.
    press_tab();
    EXPECT_EQ(QApplication::focusWidget(), app->choose_btn);
    press_tab(false);
    EXPECT_EQ(focused(), amount("extra 3"));
    // Round the window: from the last control to the first field, and back.
    app->close_btn->setFocus(Qt::TabFocusReason);
    press_tab();
    EXPECT_EQ(focused(), amount("Farine (g)"));
    press_tab(false);
    EXPECT_EQ(QApplication::focusWidget(), app->close_btn);
}

TEST_F(MainWindow, FieldsCarryAccessibleNames) {
    EXPECT_EQ(amount("Farine (g)")->accessibleName(), "Farine (g)");
    EXPECT_EQ(app->total_entry->accessibleName(), "Poids total :");
    // The language change renames the ingredient itself, so the same field is now looked up under
    // its English name.
    app->set_language(Lang::EN);
    EXPECT_EQ(amount("Flour (g)")->accessibleName(), "Flour (g)");
    EXPECT_EQ(app->total_entry->accessibleName(), "Total weight :");
}

TEST_F(MainWindow, LongCatalogueScrollsTheGridToKeepTheWindowOnScreen) {
    ReferenceData many;
    // Fills the list of each language with 200 distinct names, the language code followed by a
    // number.
    for (Lang lang : LANGUAGES)
        for (int i = 0; i < 200; ++i)
            many.INGREDIENTS[index_of(lang)] << code_of(lang) + " " + QString::number(i);
    // The maps are derived from the lists, so they are built after the lists are filled.
    many.INGREDIENT_MAPS = NameMaps::build(many.INGREDIENTS);
    QWidget other_root;
    IngredientApp other(&other_root, {many, dialogs, desktop, 1});
    // The frame geometry includes the title bar and borders, and the available geometry leaves out
    // panels, so the comparison covers the window as it really sits on the desktop.
    EXPECT_LE(other_root.frameGeometry().height(),
              other_root.screen()->availableGeometry().height());
    EXPECT_EQ(other.sheet().row_count(), 203);
    // A view lower than its content has to scroll: 203 rows do not fit.
    EXPECT_LT(other.sheet_view->height(), other.sheet_view->content_size().height());
    // The short catalogue of the fixture fits whole.
    auto* view = root->findChild<SheetView*>("worksheet_view");
    ASSERT_TRUE(view);
    // The cap at the content's height keeps the view from stretching past its last row.
    EXPECT_EQ(view->maximumHeight(), view->content_size().height());
}
