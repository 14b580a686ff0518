#pragma once

#include "fakes.h"
#include "ui/ingredient_app.h"
#include "ui/platform/qt_dialogs.h"

#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace panuvo::testing {

// The main window on the X session, with Qt's real boxes and a recording
// desktop, once it is on screen and active.
// How long a window may take to appear or take the keyboard: a bound that
// ends a run gone wrong, long enough for a machine under load.
inline constexpr int WAIT_MS = 10'000;

class DesktopFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Clicks at the middle of `w` as the user does, through the X server.
    static void click(QWidget* w);
    // The X window that has the keyboard focus, by xdotool.
    static QString x_focus();
    static QString x_id(QWidget* w) { return QString::number(w->winId()); }
    // Where `w` is on the screen and its size, without the frame, as the X
    // server has them: where the window manager put it, whatever Qt has heard
    // of it yet.
    static QRect x_geometry(QWidget* w);
    // Runs events until `done` holds or 10 s are over; whether it held.
    static bool wait_for(const std::function<bool()>& done);
    // Whether `window` is the active window for Qt and has the X focus.
    static bool has_keyboard(QWidget* window);

    ReferenceData data;
    QtDialogs dialogs;
    FakeDesktop desktop;
    QPointer<QWidget> root;
    std::unique_ptr<IngredientApp> app;
};

} // namespace panuvo::testing
