/*
 * Starts a dbus-daemon as a child process, blocks until its address has come through the pipe, and
 * ends the process again in the destructor. A failed start throws nothing: it leaves the address
 * empty.
 */
#include "session_bus.h"

#include "support/process.h"

namespace panuvo::testing {

SessionBus::SessionBus(const QString& display) {
    // The services the bus starts inherit its environment.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    daemon_.setProcessEnvironment(env);
    // --print-address writes the address once the bus takes connections.
    daemon_.start(find_tool(QStringLiteral("dbus-daemon")),
                  {QStringLiteral("--session"), QStringLiteral("--nofork"),
                   QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
    QByteArray line;
    // The address may arrive in pieces. The 10 seconds bound one wait, not the loop, and a daemon
    // that exits ends it.
    while (!line.contains('\n') && daemon_.waitForReadyRead(10'000))
        line += daemon_.readAllStandardOutput();
    if (line.contains('\n'))
        address_ = QString::fromLatin1(line.trimmed());
}

SessionBus::~SessionBus() {
    daemon_.terminate();
    if (!daemon_.waitForFinished(5'000))
        daemon_.kill();
    // Collects the process after a kill, too.
    daemon_.waitForFinished();
}

} // namespace panuvo::testing
