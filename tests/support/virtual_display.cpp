#include "support/virtual_display.h"

#include "support/process.h"

namespace panuvo::testing {

VirtualDisplay::VirtualDisplay(const QStringList& options) {
    // -displayfd writes the number of a free display once the server listens
    // on its socket, so two tests never take the same number.
    server_.start(find_tool(QStringLiteral("Xvfb")),
                  QStringList{QStringLiteral("-displayfd"), QStringLiteral("1"),
                              QStringLiteral("-screen"), QStringLiteral("0"),
                              QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp")} +
                      options);
    QByteArray number;
    while (!number.contains('\n') && server_.waitForReadyRead(30'000))
        number += server_.readAllStandardOutput();
    if (number.contains('\n'))
        name_ = u':' + QString::fromLatin1(number.trimmed());
}

VirtualDisplay::~VirtualDisplay() {
    server_.terminate();
    if (!server_.waitForFinished(5'000))
        server_.kill();
    server_.waitForFinished();
}

bool VirtualDisplay::available() {
    return !find_tool(QStringLiteral("Xvfb")).isEmpty() &&
           !find_tool(QStringLiteral("xdotool")).isEmpty();
}

QProcessEnvironment VirtualDisplay::client_environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), name_);
    return env;
}

bool VirtualDisplay::answers() const {
    const ProcessResult size = run_process(
        QStringLiteral("xdotool"), {QStringLiteral("getdisplaygeometry")}, client_environment());
    return size.finished && size.exit_code == 0;
}

bool VirtualDisplay::ends_within(int ms) {
    return server_.state() == QProcess::NotRunning || server_.waitForFinished(ms);
}

QStringList VirtualDisplay::window_titles(qint64 pid) const {
    const QProcessEnvironment env = client_environment();
    // Named windows only: Qt's hidden helper windows of the same process
    // carry names too, but not the titles the program sets.
    const ProcessResult ids =
        run_process(QStringLiteral("xdotool"),
                    {QStringLiteral("search"), QStringLiteral("--all"),
                     QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), QString::number(pid),
                     QStringLiteral("--name"), QStringLiteral(".")},
                    env);
    QStringList titles;
    for (const QString& id : ids.output.split(u'\n', Qt::SkipEmptyParts)) {
        const ProcessResult name = run_process(
            QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), id.trimmed()}, env);
        titles << name.output.trimmed();
    }
    return titles;
}

} // namespace panuvo::testing
