// Under openbox: the secondary windows are dialogs of the main window, and
// the keyboard is always in the window that can take it.
#include "desktop/desktop_fixture.h"
#include "desktop/x_session.h"
#include "secondary_windows.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace panuvo;
using namespace panuvo::testing;

namespace {

// Counts the times a window becomes the active window.
class ActivationCount : public QObject {
public:
    explicit ActivationCount(QWidget* window) { window->installEventFilter(this); }
    int count() const { return count_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count_ += event->type() == QEvent::WindowActivate;
        return false;
    }

private:
    int count_ = 0;
};

class WithWindowManager : public DesktopFixture {
protected:
    static QString property(QWidget* w, const char* name) {
        return XSession::run(QStringLiteral("xprop"),
                             {QStringLiteral("-id"), x_id(w), QString::fromLatin1(name)});
    }
    // Opens each secondary window in turn, once it is on screen and active.
    void for_each_window(const std::function<void(QWidget*)>& check) {
        const auto openers = secondary_window_openers(*app);
        for (const auto& open : openers) {
            QWidget* window = open();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window, WAIT_MS));
            ASSERT_TRUE(wait_for([window] { return has_keyboard(window); }))
                << window->objectName().toStdString();
            check(window);
            app->on_recipe_window_close();
            app->on_mult_window_close();
            ASSERT_TRUE(wait_for([this] { return has_keyboard(root); }));
        }
    }
};

} // namespace

TEST_F(WithWindowManager, SecondaryWindowsAreDialogsOverTheMainWindowWithoutAGrab) {
    for_each_window([this](QWidget* window) {
        const std::string name = window->objectName().toStdString();
        const QString owner = QStringLiteral("0x%1").arg(root->winId(), 0, 16);
        EXPECT_TRUE(property(window, "WM_TRANSIENT_FOR").endsWith("window id # " + owner))
            << name << property(window, "WM_TRANSIENT_FOR").toStdString();
        EXPECT_TRUE(property(window, "_NET_WM_WINDOW_TYPE").contains("_NET_WM_WINDOW_TYPE_DIALOG"))
            << name;
        // What the window asks of the window manager: a close button, no
        // minimise or maximise (Motif's function bits 0x08 and 0x10), one size.
        const QStringList motif = property(window, "_MOTIF_WM_HINTS").section('=', 1).split(',');
        ASSERT_EQ(motif.size(), 5) << name;
        const uint functions = motif[1].trimmed().toUInt(nullptr, 16);
        EXPECT_EQ(functions & 0x38u, 0x20u) << name << " functions " << functions;
        EXPECT_EQ(window->minimumSize(), window->maximumSize()) << name;
        // openbox places the dialog once it is mapped, as the X server tells:
        // Qt's own copy of a frame is refreshed only when the window moves
        // or is resized, and one taken while openbox was still framing the
        // window (its frame 1x1 then) stays wrong for a dialog of one size.
        EXPECT_TRUE(wait_for([this, window] {
            return x_geometry(root).contains(x_geometry(window).center());
        })) << name
            << " at " << x_geometry(window).x() << ',' << x_geometry(window).y();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << name;
    });
}

// A click on the locked main window, or the task bar's request to activate
// it, leaves the keyboard in the secondary window: Escape there closes it.
TEST_F(WithWindowManager, ActivatingTheLockedMainWindowActivatesTheSecondaryWindow) {
    const std::function<void()> ways[] = {[this] { click(app->total_entry); },
                                          [this] {
                                              XSession::run(
                                                  QStringLiteral("xdotool"),
                                                  {QStringLiteral("windowactivate"), x_id(root)});
                                          }};
    for (const auto& activate_main : ways)
        for_each_window([this, &activate_main](QWidget* window) {
            // The main window is active for a moment, then hands over; the
            // keys that follow go where the keyboard is once it did.
            const ActivationCount main_activations(root);
            activate_main();
            // openbox hands a click on the main window to the secondary window
            // itself; when it activates the main window, that comes first.
            (void)QTest::qWaitFor([&] { return main_activations.count() > 0; }, 1000);
            EXPECT_TRUE(wait_for([window] { return has_keyboard(window); }))
                << window->objectName().toStdString();
            XSession::run(QStringLiteral("xdotool"),
                          {QStringLiteral("key"), QStringLiteral("Escape")});
            EXPECT_TRUE(wait_for([this] { return !app->recipe_window && !app->mult_window; }));
        });
}

// openbox offers to minimise a dialog whatever it asks, and takes the main
// window with it: both come back together, with the keyboard in the dialog.
TEST_F(WithWindowManager, AMinimisedSecondaryWindowComesBackWithTheMainWindow) {
    for_each_window([this](QWidget* window) {
        XSession::run(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), x_id(window)});
        EXPECT_TRUE(wait_for([this, window] {
            return property(root, "WM_STATE").contains("Iconic") &&
                   property(window, "WM_STATE").contains("Iconic");
        })) << window->objectName().toStdString();
        XSession::run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), x_id(root)});
        EXPECT_TRUE(wait_for([window] { return has_keyboard(window); }))
            << window->objectName().toStdString();
        EXPECT_TRUE(property(root, "WM_STATE").contains("Normal"));
    });
}
