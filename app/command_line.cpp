#include "app/command_line.h"

#include <QCommandLineParser>

namespace panuvo {

namespace {

// The options that QGuiApplication, QApplication and Qt's X11 platform take
// from the command line, with one dash or two. They are accepted here so that
// only a word none of them knows is refused; Qt removes them when the
// application object is built.
const char* const QT_OPTIONS_WITH_VALUE[] = {
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "geometry",
    "qwindowtitle",
    "title",
    "qwindowicon",
    "icon",
    "session",
    "display",
    "name",
    "visual",
    "style",
    "stylesheet",
    "qmljsdebugger",
};
const char* const QT_FLAGS[] = {"reverse", "widgetcount", "testability",
                                "sync",    "nograb",      "dograb"};

const QString USAGE = QStringLiteral("Usage: panuvo [options]\n");

const QString HELP =
    USAGE + QStringLiteral(
                "Panuvo, the ingredient calculator for bakers, opens its window on the desktop.\n"
                "\n"
                "Options:\n"
                "  -h, --help             print this help and end\n"
                "  -v, --version          print the version and end\n"
                "\n"
                "Qt's own options are taken as well, among them:\n"
                "  -platform NAME         the windowing system (xcb, wayland, offscreen ...)\n"
                "  -display DISPLAY       the X display, instead of $DISPLAY\n"
                "  -style STYLE           the widget style (Fusion, Windows ...)\n"
                "  -reverse               the layout from right to left\n"
                "See panuvo(1) for all of them.\n");

void add_qt_options(QCommandLineParser& parser) {
    for (const char* name : QT_OPTIONS_WITH_VALUE) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : QT_FLAGS) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

CommandLineAnswer refused(const QString& why) {
    return {false, 2, QString(),
            QStringLiteral("panuvo: ") + why + u'\n' + USAGE +
                QStringLiteral("Run \"panuvo --help\" for the options.\n")};
}

} // namespace

CommandLineAnswer read_command_line(const QStringList& arguments, const QString& version) {
    QCommandLineParser parser;
    // "-platform" is one option, as Qt reads it, not the letters p, l, a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption show_version({QStringLiteral("v"), QStringLiteral("version")},
                                          QString());
    parser.addOption(help);
    parser.addOption(show_version);
    add_qt_options(parser);
    // The parser takes the first word as the program's name.
    if (!parser.parse(QStringList{QStringLiteral("panuvo")} + arguments))
        return refused(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return refused(QStringLiteral("unexpected argument \"") +
                       parser.positionalArguments().front() + u'"');
    if (parser.isSet(help))
        return {false, 0, HELP, QString()};
    if (parser.isSet(show_version))
        return {false, 0, QStringLiteral("panuvo ") + version + u'\n', QString()};
    return {};
}

} // namespace panuvo
