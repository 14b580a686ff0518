// What a screen reader speaks of the totals: after each operation that
// writes a display, the new total once, announced by a notification that
// shows itself anew, wherever the focus is.
#include "app_fixture.h"
#include "ui/accessibility/accessible_announcement.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>

using namespace panuvo;
using namespace panuvo::testing;

namespace {

// The texts the announcement showed itself with, in order.
class Heard : public QObject {
public:
    explicit Heard(QWidget* announcement) : announcement_(announcement) {
        announcement->installEventFilter(this);
    }
    // What is said once the announcement's wait is over; nothing said ends
    // the wait empty, for the caller to compare.
    QStringList take() {
        (void)QTest::qWaitFor([this] { return !texts_.isEmpty(); },
                              3 * Announcement::AFTER_ACTIVATION_MS);
        QCoreApplication::processEvents();
        return std::exchange(texts_, {});
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == announcement_ && event->type() == QEvent::Show)
            texts_ << QAccessible::queryAccessibleInterface(announcement_)->text(QAccessible::Name);
        return false;
    }

private:
    QWidget* announcement_;
    QStringList texts_;
};

class TotalAnnouncement : public AppFixture {
public:
    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_TRUE(QTest::qWaitForWindowActive(root));
        announcement = root->findChild<QWidget*>("announcement");
        ASSERT_TRUE(announcement);
        heard = std::make_unique<Heard>(announcement);
    }
    void type_in(const QString& row, const char* text) {
        QLineEdit* field = amount(row).edit(); // the line edit the sheet opens on it
        field->selectAll();
        QTest::keyClicks(field, text);
        settle();
    }
    void click(QPushButton* button) {
        button->setFocus();
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }
    QWidget* announcement = nullptr;
    std::unique_ptr<Heard> heard;
};

struct Operation {
    const char* name;
    std::function<void(TotalAnnouncement&, IngredientApp&)> run;
    const char* heard;
};

} // namespace

TEST_F(TotalAnnouncement, EachOperationThatWritesADisplaySpeaksTheNewTotalOnce) {
    EXPECT_EQ(QAccessible::queryAccessibleInterface(announcement)->role(),
              QAccessible::Notification);
    const Operation operations[] = {
        {"calculate",
         [](TotalAnnouncement& t, IngredientApp& a) {
             t.type_in("Farine (g)", "250");
             t.click(a.calc_btn);
         },
         "Poids total : 250.0 g"},
        {"calculate again, the same total",
         [](TotalAnnouncement& t, IngredientApp& a) { t.click(a.calc_btn); },
         "Poids total : 250.0 g"},
        {"return in an amount field",
         [](TotalAnnouncement& t, IngredientApp&) {
             t.type_in("Farine (g)", "250");
             press(Qt::Key_Return);
         },
         "Poids total : 250.0 g"},
        {"reset", [](TotalAnnouncement& t, IngredientApp& a) { t.click(a.reset_btn); },
         "Poids total : 0 g"},
        {"undo", [](TotalAnnouncement&, IngredientApp&) { press(Qt::CTRL | Qt::Key_Z); },
         "Poids total : 250.0 g"},
        {"a recipe",
         [](TotalAnnouncement& t, IngredientApp& a) {
             t.click(a.choose_btn);
             a.recipe_window->findChild<QListWidget*>("recipe_list")->setCurrentRow(0);
             settle();
         },
         "Poids total : 400.0 g"},
        {"enter in the multiplication window",
         [](TotalAnnouncement& t, IngredientApp& a) {
             t.click(a.rescale_btn);
             a.left_entries[0]->setText("3");
             a.right_entries[0]->setText("100");
             QTest::mouseClick(a.mult_window->findChild<QPushButton*>("enter_btn"), Qt::LeftButton);
             settle();
         },
         "Poids total : 300.0 g"},
        {"a divisor",
         [](TotalAnnouncement& t, IngredientApp& a) {
             t.click(a.rescale_btn);
             a.divide_entry->setText("7");
             QTest::mouseClick(a.mult_window->findChild<QPushButton*>("enter_btn"), Qt::LeftButton);
             settle();
         },
         "Poids total : 42.87 g"},
    };
    for (const Operation& operation : operations) {
        operation.run(*this, *app);
        // A closing secondary window hands the activation back later.
        ASSERT_TRUE(QTest::qWaitForWindowActive(root)) << operation.name;
        settle();
        EXPECT_EQ(heard->take(), QStringList{QString::fromUtf8(operation.heard)}) << operation.name;
    }
}

// Typing, a language switch and a secondary window closed unused change
// no display: nothing is spoken.
TEST_F(TotalAnnouncement, NothingIsSpokenWhenNoDisplayIsWritten) {
    type_in("Farine (g)", "250");
    app->language_menu->setFocus();
    press(Qt::Key_Down);
    click(app->rescale_btn);
    press(Qt::Key_Escape);
    EXPECT_EQ(heard->take(), QStringList());
}
