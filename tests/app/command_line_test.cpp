// The program's command line, run as a person runs it in a terminal: with no
// display at all, --help and --version answer on standard output, a wrong
// argument is refused on standard error with status 2, and Qt's own options
// still reach Qt.
#include "support/session_bus.h"
#include "support/virtual_display.h"
#include "texts/texts.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace panuvo::testing {
namespace {

const QString PROGRAM = QStringLiteral(PANUVO_PROGRAM);
const QString VERSION_LINE = QStringLiteral("panuvo " PANUVO_VERSION "\n");
const QString REFUSAL_END =
    QStringLiteral("\nUsage: panuvo [options]\nRun \"panuvo --help\" for the options.\n");

struct Outcome {
    bool ended = false;
    int status = -1;
    QString out;
    QString err;
};

QProcessEnvironment without_display() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        env.remove(QString::fromLatin1(name));
    return env;
}

Outcome run(const QStringList& arguments, const QProcessEnvironment& env = without_display()) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(PROGRAM, arguments);
    Outcome result;
    // The bound only keeps a program that waits for a display from holding
    // the test run.
    result.ended = process.waitForFinished(30'000) && process.exitStatus() == QProcess::NormalExit;
    if (!result.ended)
        process.kill();
    result.status = process.exitCode();
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

TEST(CommandLine, HelpAndVersionAnswerOnStandardOutputWithoutADisplay) {
    const struct {
        const char* name;
        QStringList arguments;
        QString out_start;
    } cases[] = {
        {"--help", {"--help"}, QStringLiteral("Usage: panuvo [options]\n")},
        {"-h", {"-h"}, QStringLiteral("Usage: panuvo [options]\n")},
        {"--help among Qt's options", {"-style", "fusion", "--help"}, "Usage: panuvo [options]\n"},
        {"--version", {"--version"}, VERSION_LINE},
        {"-v", {"-v"}, VERSION_LINE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome result = run(c.arguments);
        ASSERT_TRUE(result.ended);
        EXPECT_EQ(result.status, 0);
        EXPECT_TRUE(result.out.startsWith(c.out_start)) << result.out.toStdString();
        EXPECT_EQ(result.err, QString());
    }
    const QString help = run({QStringLiteral("--help")}).out;
    for (const char* option : {"--help", "--version", "-platform", "-display", "-style"})
        EXPECT_TRUE(help.contains(QString::fromLatin1(option))) << option;
    EXPECT_EQ(run({QStringLiteral("--version")}).out, VERSION_LINE);
}

TEST(CommandLine, WrongArgumentIsNamedOnStandardErrorWithStatusTwo) {
    const struct {
        const char* name;
        QStringList arguments;
        QString first_line;
    } cases[] = {
        {"unknown long option", {"--bogus"}, "panuvo: Unknown option 'bogus'."},
        {"unknown word after one dash", {"-bogus"}, "panuvo: Unknown option 'bogus'."},
        {"unknown with --help", {"--help", "--bogus"}, "panuvo: Unknown option 'bogus'."},
        {"argument", {"sheet.pdf"}, "panuvo: unexpected argument \"sheet.pdf\""},
        {"Qt's option without its value",
         {"-platform"},
         "panuvo: Missing value after '-platform'."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome result = run(c.arguments);
        ASSERT_TRUE(result.ended);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, QString());
        EXPECT_EQ(result.err, c.first_line + REFUSAL_END);
    }
}

// A help that cannot be written (standard output on a full disk) is not a
// success.
TEST(CommandLine, HelpThatCannotBeWrittenEndsWithOne) {
    QProcess process;
    process.setProcessEnvironment(without_display());
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(PROGRAM, {QStringLiteral("--help")});
    ASSERT_TRUE(process.waitForFinished(30'000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_EQ(process.readAllStandardError(), "panuvo: cannot write to standard output\n");
}

// Qt's options pass the command line and are Qt's to act on: without a
// display, the display check reads the platform and the X display they name.
TEST(CommandLine, QtOptionsReachTheDisplayCheck) {
    const struct {
        const char* name;
        QStringList arguments;
        QString reason;
    } cases[] = {
        {"-platform", {"-platform", "nosuch"}, "Qt has no platform plugin \"nosuch\""},
        {"--platform", {"--platform", "nosuch"}, "Qt has no platform plugin \"nosuch\""},
        {"with -style and -reverse",
         {"-style", "fusion", "-reverse", "-platform", "nosuch"},
         "Qt has no platform plugin \"nosuch\""},
        {"-style=",
         {"-style=fusion", "-platform", "nosuch"},
         "Qt has no platform plugin \"nosuch\""},
        {"-display",
         {"-platform", "xcb", "-display", ":9876"},
         "cannot connect to the X display :9876"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome result = run(c.arguments);
        ASSERT_TRUE(result.ended);
        EXPECT_EQ(result.status, 1);
        EXPECT_TRUE(
            result.err.startsWith(QStringLiteral("panuvo needs a graphical desktop: ") + c.reason))
            << result.err.toStdString();
    }
}

// With DISPLAY unset, only -display can bring the program to the X server,
// and the main window shows there under the style and direction asked for.
TEST(CommandLine, QtOptionsOpenTheWindowOnTheDisplayTheyName) {
    ASSERT_TRUE(VirtualDisplay::available())
        << "needs Xvfb and xdotool, which scripts/install-deps --tests installs";
    VirtualDisplay display;
    ASSERT_FALSE(display.name().isEmpty()) << "Xvfb did not start";
    const SessionBus bus(display.name());
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    QProcess program;
    program.setProcessEnvironment(bus.client_environment(without_display()));
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(PROGRAM, {QStringLiteral("-platform"), QStringLiteral("xcb"),
                            QStringLiteral("-display"), display.name(), QStringLiteral("-style"),
                            QStringLiteral("fusion"), QStringLiteral("-reverse")});
    ASSERT_TRUE(program.waitForStarted()) << program.errorString().toStdString();
    const QString main_title = text(Lang::FR, Key::title);
    bool shown = false;
    // The two start-up notices take 4 s before the main window gets its
    // title; the bound only stops a run that never gets there.
    for (int polls = 0; polls < 300 && !shown; ++polls) {
        ASSERT_FALSE(program.waitForFinished(200)) << "ended with status " << program.exitCode()
                                                   << ": " << program.readAll().toStdString();
        shown = display.window_titles(program.processId()).contains(main_title);
    }
    program.kill();
    program.waitForFinished();
    EXPECT_TRUE(shown) << "no window titled " << main_title.toStdString();
}

} // namespace
} // namespace panuvo::testing
