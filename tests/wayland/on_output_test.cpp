// Under weston: every window the program opens lies whole on the output,
// below the shell's panel, with every control of it.
#include "wayland/scene_graph.h"
#include "wayland/wayland_session.h"

#include "app_fixture.h"
#include "data/reference_data.h"
#include "fakes.h"
#include "secondary_windows.h"
#include "texts/texts.h"
#include "ui/ingredient_app.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace panuvo;
using namespace panuvo::testing;

namespace {

constexpr int WAIT_MS = 10'000; // ends a run gone wrong; long enough under load
constexpr int ROUNDING = 4;     // output px

class OnWeston : public ::testing::Test {
protected:
    void SetUp() override {
        root = new QWidget;
        app = std::make_unique<IngredientApp>(
            root, AppServices{shipped_reference_data(), dialogs, desktop, 1});
        ASSERT_TRUE(app->started());
    }
    void TearDown() override {
        delete root.data();
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The window's frame as weston shows it, once it is mapped at the
    // window's present size: in output pixels, a logical pixel of Qt's being
    // `devicePixelRatio` of them. Qt rounds the decorations' scaled margins
    // on their own, so sizes agree within a few pixels.
    static QRect mapped_frame(QWidget* window) {
        const qreal scale = window->devicePixelRatioF();
        const QMargins m = window->windowHandle()->frameMargins();
        const QSize frame = (window->size().grownBy(m).toSizeF() * scale).toSize();
        QRect shown;
        const bool mapped = QTest::qWaitFor(
            [&] {
                shown = scene_of(wayland_session().compositor()).window(window->windowTitle());
                return std::abs(shown.width() - frame.width()) <= ROUNDING &&
                       std::abs(shown.height() - frame.height()) <= ROUNDING;
            },
            WAIT_MS);
        EXPECT_TRUE(mapped) << window->windowTitle().toStdString() << " shown " << shown.width()
                            << "x" << shown.height() << ", expected " << frame.width() << "x"
                            << frame.height();
        return shown;
    }

    // `w`'s area on the output, the window's frame standing at `frame`.
    static QRect on_output(QWidget* w, const QRect& frame) {
        QWidget* window = w->window();
        const qreal scale = window->devicePixelRatioF();
        const QMargins m = window->windowHandle()->frameMargins();
        const QPoint in_frame = w->mapTo(window, QPoint(0, 0)) + QPoint(m.left(), m.top());
        return QRect(frame.topLeft() + (QPointF(in_frame) * scale).toPoint(),
                     (w->size().toSizeF() * scale).toSize());
    }

    // The window and each of `controls` lie inside the output, clear of the
    // panel, and each control inside the window.
    static void expect_on_output(QWidget* window, const QList<QWidget*>& controls) {
        const std::string name = window->windowTitle().toStdString();
        const QRect frame = mapped_frame(window);
        const SceneGraph scene = scene_of(wayland_session().compositor());
        ASSERT_FALSE(scene.output.isEmpty());
        ASSERT_FALSE(scene.panel().isEmpty()) << "weston's desktop shell draws a panel";
        EXPECT_TRUE(scene.output.contains(frame)) << name << " at " << frame.x() << "," << frame.y()
                                                  << " " << frame.width() << "x" << frame.height();
        EXPECT_FALSE(frame.intersects(scene.panel())) << name << " under the panel";
        expect_apart(controls);
        for (QWidget* control : controls) {
            const QRect area = on_output(control, frame);
            const std::string control_name = control->objectName().toStdString();
            EXPECT_TRUE(frame.contains(area)) << name << ": " << control_name << " cut off";
            EXPECT_TRUE(scene.output.contains(area)) << name << ": " << control_name;
            EXPECT_FALSE(area.intersects(scene.panel())) << name << ": " << control_name;
        }
    }

    // No two of `controls` overlap: a window squeezed below the size its
    // layout needs lays its widgets over each other.
    static void expect_apart(const QList<QWidget*>& controls) {
        const auto in_window = [](QWidget* w) {
            return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
        };
        for (qsizetype i = 0; i < controls.size(); ++i)
            for (qsizetype j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(in_window(controls[i]).intersects(in_window(controls[j])))
                    << controls[i]->objectName().toStdString() << " over "
                    << controls[j]->objectName().toStdString();
    }

    FakeDialogs dialogs;
    FakeDesktop desktop;
    QPointer<QWidget> root;
    std::unique_ptr<IngredientApp> app;
};

} // namespace

TEST_F(OnWeston, TheMainWindowAndEveryControlBelowTheRows) {
    QList<QWidget*> controls{app->language_menu, app->total_entry, app->newtotal_entry};
    for (QPushButton* button : root->findChildren<QPushButton*>())
        controls << button;
    expect_on_output(root, controls);
}

TEST_F(OnWeston, TheMainWindowStaysOnTheOutputAfterEachLanguageSwitch) {
    for (Lang lang : {Lang::DE, Lang::IT, Lang::ES, Lang::NL}) {
        app->set_language(lang);
        SCOPED_TRACE(code_of(lang).toStdString());
        expect_on_output(root, {app->close_btn, app->rescale_btn});
    }
}

TEST_F(OnWeston, EachSecondaryWindowAndItsButtons) {
    const auto openers = secondary_window_openers(*app);
    for (const auto& open : openers) {
        QWidget* window = open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, WAIT_MS));
        QList<QWidget*> controls;
        for (QPushButton* button : window->findChildren<QPushButton*>())
            controls << button;
        for (QLineEdit* field : window->findChildren<QLineEdit*>())
            controls << field;
        for (QListWidget* list : window->findChildren<QListWidget*>())
            controls << list;
        expect_on_output(window, controls);
        app->on_recipe_window_close();
        app->on_mult_window_close();
    }
}

// Qt draws a minimise button on every window under weston, which hides a
// minimised window for good and tells the program nothing: activating the
// locked main window, as a click on it does, brings the secondary window
// back. No input device reaches a headless weston, so the test hands Qt
// the activation that the click would give, and no window has the keyboard.
TEST_F(OnWeston, AMinimisedSecondaryWindowComesBackWhenTheMainWindowIsActivated) {
    const auto openers = secondary_window_openers(*app);
    for (const auto& open : openers) {
        QWidget* window = open();
        const QString title = window->windowTitle();
        ASSERT_FALSE(mapped_frame(window).isEmpty());
        window->windowHandle()->showMinimized(); // what Qt's minimise button does
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return scene_of(wayland_session().compositor()).window(title).isEmpty(); },
            WAIT_MS))
            << title.toStdString() << " not minimised";
        QApplication::setActiveWindow(root);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return !scene_of(wayland_session().compositor()).window(title).isEmpty(); },
            WAIT_MS))
            << title.toStdString() << " not back";
        // Qt's Wayland platform finds no keyboard for an active window
        // without a seat, and would crash on the next focus change.
        QApplication::setActiveWindow(nullptr);
        app->on_recipe_window_close();
        app->on_mult_window_close();
    }
}
