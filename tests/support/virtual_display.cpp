/*
 * Runs an Xvfb server for the lifetime of the object and observes the programs that use it. The
 * constructor learns the display name and counts the server's sockets before a client can be
 * started on it; later counts above that baseline mean that a client has connected. Window
 * questions go to xdotool, run with DISPLAY set to this server.
 */
#include "support/virtual_display.h"

#include "support/process.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>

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
    // The number may arrive in pieces, so reading goes on until the newline. The wait fails on a
    // timeout or when the server ends, and name_ is then left unset.
    while (!number.contains('\n') && server_.waitForReadyRead(30'000))
        number += server_.readAllStandardOutput();
    if (number.contains('\n'))
        name_ = u':' + QString::fromLatin1(number.trimmed());
    listening_sockets_ = open_sockets();
}

VirtualDisplay::~VirtualDisplay() {
    server_.terminate();
    // A server that ignores the polite request for 5 seconds is killed; the last wait collects the
    // ended process.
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

// Asks for the screen size, which succeeds only if a client can connect and get a reply.
bool VirtualDisplay::answers() const {
    const ProcessResult size = run_process(
        QStringLiteral("xdotool"), {QStringLiteral("getdisplaygeometry")}, client_environment());
    return size.finished && size.exit_code == 0;
}

int VirtualDisplay::open_sockets() const {
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(server_.processId()));
    int sockets = 0;
    // Each descriptor is a link whose target reads like "socket:[12345]". That names no real file,
    // so QDir::System is needed to list it.
    for (const QFileInfo& fd : fds.entryInfoList(QDir::Files | QDir::System))
        sockets += fd.symLinkTarget().contains(QLatin1String("socket:"));
    return sockets;
}

bool VirtualDisplay::has_client_within(int ms) {
    const QDeadlineTimer deadline(ms);
    // The 10 ms wait paces the polling and also ends it early when the server has gone.
    while (open_sockets() <= listening_sockets_)
        if (deadline.hasExpired() || server_.waitForFinished(10))
            return false;
    return true;
}

bool VirtualDisplay::ends_within(int ms) {
    // The state is tested first because waitForFinished returns false for a process that has
    // already ended.
    return server_.state() == QProcess::NotRunning || server_.waitForFinished(ms);
}

// With --all a window must match both the process id and the name pattern, where "." stands for at
// least one character. The search prints one window id per line, and each id is then asked for its
// title.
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
