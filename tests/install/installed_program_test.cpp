// The installed program started as the menu entry starts it, from a working
// directory that holds no data files: it must find them beside its real
// executable, through the link, and open its main window.

#include "install/desktop_entry.h"
#include "install/installed_tree.h"
#include "install/wayland_compositor.h"
#include "support/session_bus.h"
#include "support/virtual_display.h"
#include "texts/texts.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace panuvo::testing {
namespace {

// The one menu entry the install rules put in share/applications.
QString menu_entry() {
    const QDir folder(user_tree().path(QStringLiteral("share/applications")));
    const QStringList entries = folder.entryList({QStringLiteral("*.desktop")}, QDir::Files);
    return entries.size() == 1 ? folder.filePath(entries.front()) : QString();
}

class InstalledProgram : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(user_tree().ok()) << user_tree().install().output.toStdString();
        const QString entry_path = menu_entry();
        ASSERT_FALSE(entry_path.isEmpty()) << "not one menu entry in share/applications";
        const auto entry = read_desktop_entry(entry_path);
        command_ = exec_program(entry.value(QStringLiteral("Exec")));
        program_.setProcessChannelMode(QProcess::MergedChannels);
        program_.setWorkingDirectory(elsewhere_.path());
    }

    void TearDown() override {
        program_.kill();
        program_.waitForFinished();
    }

    std::string ended() {
        return "the program ended with status " + std::to_string(program_.exitCode()) + ":\n" +
               program_.readAll().toStdString();
    }

    QTemporaryDir elsewhere_;
    QString command_;
    QProcess program_;
};

// Watches the program's windows until the main window shows, or the start-up
// failure box does, or the program ends.
TEST_F(InstalledProgram, MenuEntryOpensTheMainWindowFromAnotherDirectory) {
    ASSERT_TRUE(VirtualDisplay::available())
        << "needs Xvfb and xdotool, which scripts/install-deps --tests installs";
    // A server that ends when its last client leaves, as one started for the
    // program alone resets then: the program must hold it from its display
    // check on until Qt has connected.
    VirtualDisplay display({QStringLiteral("-terminate")});
    ASSERT_FALSE(display.name().isEmpty()) << "Xvfb did not start";
    const SessionBus bus(display.name());
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    QProcessEnvironment env = bus.client_environment(QProcessEnvironment::systemEnvironment());
    env.insert(QStringLiteral("DISPLAY"), display.name());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // In the sanitizer build: the X11 keyboard library Qt uses passes
    // strndup a name without a terminating NUL, which strict string checks
    // report at start-up; the program's own code is checked with them by the
    // offscreen tests.
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               env.value(QStringLiteral("ASAN_OPTIONS"))
                   .replace(QStringLiteral("strict_string_checks=1"),
                            QStringLiteral("strict_string_checks=0")));
    program_.setProcessEnvironment(env);
    program_.start(command_, {});
    ASSERT_TRUE(program_.waitForStarted()) << program_.errorString().toStdString();
    // The test's own windows queries come only once the program holds the
    // server: before, each would be its last client leaving.
    ASSERT_TRUE(display.has_client_within(30'000)) << ended();

    const QString main_title = text(Lang::FR, Key::title);
    const QString failure_title = text(Lang::EN, Key::error_title);
    // The two start-up notices take 4 s before the main window gets its
    // title; the bound only stops a run that never gets there.
    for (int polls = 0; polls < 300; ++polls) {
        ASSERT_FALSE(program_.waitForFinished(200)) << ended();
        const QStringList titles = display.window_titles(program_.processId());
        ASSERT_FALSE(titles.contains(failure_title)) << "the start-up failure box opened\n"
                                                     << program_.readAll().toStdString();
        if (titles.contains(main_title))
            return;
    }
    FAIL() << "no window titled " << main_title.toStdString();
}

// Under a Wayland compositor the program draws through Qt's Wayland platform
// (package qt6-wayland): its protocol log (WAYLAND_DEBUG) shows the main
// window's title set, and then a buffer attached to a surface and committed.
TEST_F(InstalledProgram, DrawsItsMainWindowUnderAWaylandCompositor) {
    ASSERT_TRUE(WaylandCompositor::available())
        << "needs weston, which scripts/install-deps --tests installs";
    const WaylandCompositor compositor;
    ASSERT_TRUE(compositor.running()) << "weston did not start";
    const SessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    // The program's runtime folder is the compositor's, which holds its
    // socket; the services the bus starts keep the bus's own.
    QProcessEnvironment env = compositor.client_environment(
        bus.client_environment(QProcessEnvironment::systemEnvironment()));
    env.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    program_.setProcessEnvironment(env);
    program_.start(command_, {});
    ASSERT_TRUE(program_.waitForStarted()) << program_.errorString().toStdString();

    const QByteArray main_title = "set_title(\"" + text(Lang::FR, Key::title).toUtf8() + "\")";
    QByteArray log;
    // The two start-up notices take 4 s before the main window gets its
    // title; the bound only stops a run that never gets there.
    for (int polls = 0; polls < 300; ++polls) {
        const bool ended = program_.waitForFinished(200);
        log += program_.readAll();
        ASSERT_FALSE(ended) << "the program ended with status " << program_.exitCode() << ":\n"
                            << log.right(4000).toStdString();
        const qsizetype titled = log.indexOf(main_title);
        const qsizetype attached = log.indexOf(".attach(wl_buffer@", titled);
        if (titled >= 0 && attached >= 0 && log.indexOf(".commit()", attached) >= 0)
            return;
    }
    FAIL() << "no main window drawn; the end of the protocol log:\n"
           << log.right(4000).toStdString();
}

// Without any windowing system the program cannot show even its failure
// box: it says so in one line and ends with status 1, not with Qt's abort.
TEST_F(InstalledProgram, WithoutADisplayItSaysSoInOneLineAndEndsWithOne) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        env.remove(QString::fromLatin1(name));
    program_.setProcessEnvironment(env);
    program_.start(command_, {});
    ASSERT_TRUE(program_.waitForStarted()) << program_.errorString().toStdString();
    ASSERT_TRUE(program_.waitForFinished(10'000)) << "still running without a display";
    EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program_.exitCode(), 1);
    EXPECT_EQ(program_.readAll().toStdString(),
              "panuvo needs a graphical desktop: no X display is set (DISPLAY is empty)\n");
}

} // namespace
} // namespace panuvo::testing
