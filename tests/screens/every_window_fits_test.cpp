// Every window the program opens lies whole on the screen it opens on, its
// frame included, with every control of it: at each screen size and scale
// factor the test program runs at.
#include "screens/screen_session.h"

#include "app_fixture.h"
#include "data/reference_data.h"
#include "fakes.h"
#include "texts/texts.h"
#include "ui/ingredient_app.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/startup/auto_close_message_box.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <gtest/gtest.h>

using namespace panuvo;
using namespace panuvo::testing;

namespace {

constexpr int WAIT_MS = 10'000; // ends a run gone wrong; long enough under load

std::string shown(const QRect& r) {
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at " +
           std::to_string(r.x()) + "," + std::to_string(r.y());
}

// `w`'s area in its window.
QRect in_window(QWidget* w) {
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// The window, once shown, framed by the window manager where one runs,
// lies inside its screen's available area, and so do `controls`, each
// inside the window and no two over each other: a window squeezed below
// the size its layout needs lays its widgets over each other.
void expect_fits(QWidget* window, const QList<QWidget*>& controls = {}) {
    ASSERT_TRUE(window);
    const std::string name = window->objectName().toStdString();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, WAIT_MS)) << name;
    // The frame as the window manager has drawn it, asked of the X server
    // each time.
    QWindow* handle = window->windowHandle();
    if (window_manager_runs()) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !handle->frameMargins().isNull(); }, WAIT_MS))
            << name << " never framed";
    }
    // At a scale factor above 1 Qt rounds the frame's borders of 1 screen
    // pixel up to a whole logical pixel each.
    const int rounding = int(std::ceil(window->devicePixelRatioF())) - 1;
    const QRect room =
        window->screen()->availableGeometry().adjusted(-rounding, -rounding, rounding, rounding);
    // The window manager places the window once it is mapped, and Qt hears
    // of it a moment later.
    const bool fits = QTest::qWaitFor([&] { return room.contains(handle->frameGeometry()); }, 2000);
    EXPECT_TRUE(fits) << name << " " << shown(handle->frameGeometry()) << " on a screen of "
                      << shown(room) << " (device pixel ratio " << window->devicePixelRatioF()
                      << ")";
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(in_window(controls[i]).intersects(in_window(controls[j])))
                << name << ": " << controls[i]->objectName().toStdString() << " over "
                << controls[j]->objectName().toStdString();
    for (QWidget* control : controls) {
        const QRect area = in_window(control);
        EXPECT_TRUE(window->rect().contains(area))
            << name << ": " << control->objectName().toStdString() << " cut off";
        EXPECT_TRUE(room.contains(area.translated(handle->geometry().topLeft())))
            << name << ": " << control->objectName().toStdString() << " " << shown(area);
    }
}

// Runs `check` on the modal box that `open` shows, then closes the box.
void on_the_box(const std::function<void()>& open, const std::function<void(QWidget*)>& check) {
    bool checked = false;
    QTimer::singleShot(0, [&] {
        QWidget* box = nullptr;
        if (QTest::qWaitFor([&] { return (box = QApplication::activeModalWidget()) != nullptr; },
                            WAIT_MS)) {
            check(box);
            checked = true;
        }
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    open();
    EXPECT_TRUE(checked) << "no modal box came";
}

class EveryWindow : public ::testing::Test {
protected:
    void SetUp() override { start(1); }
    // Builds the main window with start-up notices of `notice_ms` each.
    void start(int notice_ms) {
        root = new QWidget;
        root->setObjectName(QStringLiteral("main_window"));
        app = std::make_unique<IngredientApp>(
            root, AppServices{shipped_reference_data(), dialogs, desktop, notice_ms});
        ASSERT_TRUE(app->started());
    }
    void TearDown() override {
        delete root.data();
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QList<QWidget*> buttons_of(QWidget* window) const {
        QList<QWidget*> found;
        for (QPushButton* button : window->findChildren<QPushButton*>())
            if (button->isVisible())
                found << button;
        return found;
    }

    QtDialogs dialogs;
    FakeDesktop desktop;
    QPointer<QWidget> root;
    std::unique_ptr<IngredientApp> app;
};

} // namespace

// The main window is shown empty during the start-up notices, and the
// window manager places it then; once it has its rows, it is moved where it
// fits. With notices as short as the other tests have, the program may
// hear where the window manager put it only after it was moved.
TEST_F(EveryWindow, MainWindow) {
    TearDown();
    start(COMPONENT_NOTICE_MS);
    expect_fits(root, buttons_of(root)
                          << app->language_menu << app->total_entry << app->newtotal_entry);
}

TEST_F(EveryWindow, RecipeWindow) {
    app->open_recipe_window();
    QWidget* window = app->recipe_window;
    expect_fits(window, buttons_of(window) << window->findChild<QListWidget*>());
}

TEST_F(EveryWindow, MultiplicationWindow) {
    app->open_multiplication_window();
    QWidget* window = app->mult_window;
    QList<QWidget*> controls = buttons_of(window);
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        controls << field;
    expect_fits(window, controls);
}

TEST_F(EveryWindow, StartUpNotice) {
    AutoCloseMessageBox notice(root, QStringLiteral("Info"),
                               QStringLiteral("Panuvo - Qt Widgets found"), 60'000);
    expect_fits(notice.top);
    notice.close();
}

TEST_F(EveryWindow, ErrorAndInformationBoxesAndThePrompt) {
    // A path as the PDF confirmation shows it: Qt wraps a box's text at its
    // spaces only.
    const QString long_path = QStringLiteral(
        "/home/boulanger/Documents/Recettes de la boulangerie/Pain de campagne au levain "
        "naturel et aux graines de tournesol.pdf");
    const std::function<void()> boxes[] = {
        [&] { dialogs.show_error(root, text(Lang::FR, Key::error_title), long_path); },
        [&] { dialogs.show_info(root, QStringLiteral("PDF"), long_path); },
        [&] { dialogs.ask_text(root, QStringLiteral("PDF"), text(Lang::FR, Key::pdf_prompt)); },
    };
    for (const auto& open : boxes)
        on_the_box(open, [this](QWidget* box) { expect_fits(box, buttons_of(box)); });
}
