#include "support/session_bus.h"

#include "support/process.h"

namespace panuvo::testing {

SessionBus::SessionBus(const QString& display) {
    // The services the bus starts inherit its environment: no other bus.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    if (!display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display);
    daemon_.setProcessEnvironment(env);
    // --print-address writes the address once the bus takes connections.
    daemon_.start(find_tool(QStringLiteral("dbus-daemon")),
                  {QStringLiteral("--session"), QStringLiteral("--nofork"),
                   QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
    QByteArray line;
    while (!line.contains('\n') && daemon_.waitForReadyRead(10'000))
        line += daemon_.readAllStandardOutput();
    if (line.contains('\n'))
        address_ = QString::fromLatin1(line.trimmed());
}

SessionBus::~SessionBus() {
    daemon_.terminate();
    if (!daemon_.waitForFinished(5'000))
        daemon_.kill();
    daemon_.waitForFinished();
}

// An accessibility bus named in the environment would be used instead of the
// one this bus starts.
QProcessEnvironment SessionBus::client_environment(QProcessEnvironment env) const {
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    env.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
    return env;
}

} // namespace panuvo::testing
