/*
 * Tests three steps of start-up: which platforms are tried for a request, which reason is given
 * when none of them can show a window, and what a fatal Qt error becomes while a guard is alive.
 * The first two are tables of plain values, so each row states a whole situation and does not
 * depend on the session the tests run in. The reasons end up behind the program's name in one
 * line, and the guard prints a line of the same form.
 */
#include "support/qt_printers.h"
#include "ui/startup/display_check.h"
#include "ui/startup/platform_start_guard.h"

#include <gtest/gtest.h>

using namespace panuvo;

TEST(DisplayCheck, PlatformsAreTriedAsQtChoosesThem) {
    struct Case {
        const char* name;
        PlatformRequest request;
        QStringList platforms;
    };
    // A list that was asked for beats the session type, and what follows a colon is dropped:
    // "wayland;xcb:nomitshm" gives wayland, then xcb. With no such list, a Wayland session keeps
    // xcb as second choice, and on GNOME xcb is the sole one.
    const Case cases[] = {
        {"nothing_set", {"", "", false}, {"xcb"}},
        {"x11_session", {"", "x11", false}, {"xcb"}},
        {"wayland_session", {"", "wayland", false}, {"wayland", "xcb"}},
        {"wayland_session_on_gnome", {"", "wayland", true}, {"xcb"}},
        {"asked_for", {"offscreen", "wayland", false}, {"offscreen"}},
        {"list_with_options", {"wayland;xcb:nomitshm", "", false}, {"wayland", "xcb"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platforms_to_try(c.request), c.platforms) << c.name;
}

TEST(DisplayCheck, NamesWhyNoPlatformCanShowAWindow) {
    // Each set of facts copies an earlier one and changes one field, so a change here reaches the
    // later ones. This base set already names a Wayland display; what it lacks is the Wayland
    // plugin.
    DisplayFacts none;
    none.wayland_display = "wayland-0";
    DisplayFacts x_refuses = none;
    x_refuses.x_display = ":5";
    DisplayFacts x_answers = x_refuses;
    x_answers.x_connects = true;
    DisplayFacts wayland_stopped = none;
    wayland_stopped.wayland_plugin = true;
    DisplayFacts wayland_running = wayland_stopped;
    wayland_running.wayland_running = true;
    DisplayFacts plugins_known = x_answers;
    // The other facts leave the plugin list unset, and then no platform is reported as having no
    // plugin.
    plugins_known.platform_plugins = QStringList{"offscreen", "xcb"};
    DisplayFacts plugins_known_x_refuses = x_refuses;
    plugins_known_x_refuses.platform_plugins = plugins_known.platform_plugins;
    struct Case {
        const char* name;
        QStringList platforms;
        DisplayFacts facts;
        std::optional<QString> problem;
    };
    // One platform that works is enough for no problem: with {"xcb", "wayland"} and
    // wayland_running, xcb has no display but wayland answers. If all fail, their reasons are
    // joined with "; " in the order tried.
    const Case cases[] = {
        {"no_display", {"xcb"}, none, "no X display is set (DISPLAY is empty)"},
        {"x_refuses", {"xcb"}, x_refuses, "cannot connect to the X display :5"},
        {"x_answers", {"xcb"}, x_answers, std::nullopt},
        {"wayland_only_without_qt_wayland",
         {"wayland", "xcb"},
         none,
         "Qt's Wayland support is not installed (package qt6-wayland); "
         "no X display is set (DISPLAY is empty)"},
        {"wayland_stopped",
         {"wayland"},
         wayland_stopped,
         "no Wayland display wayland-0 is running"},
        {"wayland_running", {"wayland", "xcb"}, wayland_running, std::nullopt},
        {"x_refuses_then_wayland", {"xcb", "wayland"}, wayland_running, std::nullopt},
        {"wayland_running_but_not_asked_for",
         {"xcb"},
         wayland_running,
         "no X display is set (DISPLAY is empty); "
         "QT_QPA_PLATFORM=wayland would use the Wayland display wayland-0"},
        {"other_platforms_left_to_qt", {"offscreen"}, none, std::nullopt},
        {"no_such_plugin",
         {"nosuch"},
         plugins_known,
         "Qt has no platform plugin \"nosuch\" (it has offscreen, xcb)"},
        {"no_such_plugin_then_one", {"nosuch", "offscreen"}, plugins_known, std::nullopt},
        {"names_in_any_case", {"XCB"}, plugins_known, std::nullopt},
        {"x_refuses_in_any_case",
         {"Xcb"},
         plugins_known_x_refuses,
         "cannot connect to the X display :5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(display_problem(c.platforms, c.facts), c.problem) << c.name;
}

// A plugin that exists but cannot start raises Qt's fatal error while the
// QApplication is built; Qt would then abort.
TEST(PlatformStartGuard, TurnsQtsFatalErrorIntoTheLineAndStatusOne) {
    // The statement runs in a child process, so the exit ends that child and not the test run. An
    // abort would be death by signal and fail the status check. The line breaks inside Qt's
    // message must come out as one space, and the anchors allow no further output on the error
    // stream.
    EXPECT_EXIT(
        {
            const PlatformStartGuard guard;
            qFatal("Could not find DRM device!\n\nAvailable platform plugins are: xcb.");
        },
        ::testing::ExitedWithCode(1),
        "^panuvo needs a graphical desktop: Could not find DRM device! Available platform "
        "plugins are: xcb.\n$");
}

TEST(DisplayCheck, TheLineNamesTheProgramAndTheReason) {
    EXPECT_EQ(no_display_line("no X display is set (DISPLAY is empty)"),
              "panuvo needs a graphical desktop: no X display is set (DISPLAY is empty)");
}
