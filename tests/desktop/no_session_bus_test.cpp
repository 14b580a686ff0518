// The real program on a desktop that has no session bus at all, as a person
// has who started an X session by hand: no bus address, no runtime folder
// with a bus in it, and on a fresh machine no dbus-launch (dbus-x11) to
// start one. Qt's accessibility
// bridge then finds no bus; the program must open and end as anywhere else.
// In the sanitizer build its end includes the leak check (see
// tests/lsan.supp for what libdbus leaves behind here).
#include "desktop/x_session.h"
#include "support/temp_dir.h"
#include "texts/texts.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

using namespace panuvo;
using namespace panuvo::testing;

namespace {

// The start-up notices take 4 s before the main window shows alone; the
// bounds only stop a run that never gets there.
constexpr int POLLS = 300;
constexpr int POLL_MS = 100;
// Alt+F4 presses, each followed by a wait for the program's end (ms).
constexpr int PRESSES = 10;
constexpr int PRESS_MS = 3'000;

QProcessEnvironment without_a_session_bus() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "XDG_RUNTIME_DIR"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // In the sanitizer build: the X11 keyboard library Qt uses passes strndup
    // a name without a terminating NUL, which strict string checks report.
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               env.value(QStringLiteral("ASAN_OPTIONS"))
                   .replace(QStringLiteral("strict_string_checks=1"),
                            QStringLiteral("strict_string_checks=0")));
    return env;
}

// The X id of the program's main window once it is the only window the
// program shows: until then the start-up notices, modal over it, would take
// the keys.
QString main_window_alone(QProcess& program) {
    const QString title = text(Lang::FR, Key::title);
    for (int poll = 0; poll < POLLS && !program.waitForFinished(POLL_MS); ++poll) {
        const QStringList ids =
            XSession::run(QStringLiteral("xdotool"),
                          {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                           QStringLiteral("--pid"), QString::number(program.processId()),
                           QStringLiteral("--name"), QStringLiteral(".")})
                .split(u'\n', Qt::SkipEmptyParts);
        if (ids.size() == 1 && XSession::run(QStringLiteral("xdotool"),
                                             {QStringLiteral("getwindowname"), ids[0]}) == title)
            return ids[0];
    }
    return {};
}

// Alt+F4 typed through the X server, where openbox takes it, as a person
// closes the main window; pressed again while the program runs on, as a key
// that lands while a start-up notice shows goes to the notice, or finds the
// main window under a modal notice, which refuses to close.
bool closed_with_alt_f4(QProcess& program) {
    for (int press = 0; press < PRESSES; ++press) {
        const QString id = main_window_alone(program);
        if (id.isEmpty())
            break;
        XSession::run(QStringLiteral("xdotool"),
                      {QStringLiteral("windowactivate"), QStringLiteral("--sync"), id});
        XSession::run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("alt+F4")});
        if (program.waitForFinished(PRESS_MS))
            return true;
    }
    return program.state() == QProcess::NotRunning;
}

// Started, then closed: the program ends by itself with status 0.
TEST(ProgramWithoutASessionBus, OpensAndEndsCleanlyWhenClosed) {
    const TempDir dir;
    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.setProcessEnvironment(without_a_session_bus());
    program.setWorkingDirectory(dir.path());
    program.start(QStringLiteral(PANUVO_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted()) << program.errorString().toStdString();

    ASSERT_FALSE(main_window_alone(program).isEmpty()) << "no main window; output:\n"
                                                       << program.readAll().toStdString();
    const bool ended = closed_with_alt_f4(program);
    const std::string output = program.readAll().toStdString();
    if (!ended) {
        program.kill();
        program.waitForFinished();
        FAIL() << "still running after Alt+F4; output:\n" << output;
    }
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << output;
    EXPECT_EQ(program.exitCode(), 0) << output;
}

} // namespace
