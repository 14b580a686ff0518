#include "wayland/wayland_session.h"

namespace panuvo::testing {

WaylandSession::WaylandSession(QSize output) : compositor_(output) {
    const QProcessEnvironment env = compositor_.client_environment({});
    for (const QString& name : env.keys())
        qputenv(name.toLocal8Bit(), env.value(name).toLocal8Bit());
    qunsetenv("DISPLAY");
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus_.address().toLocal8Bit());
}

QString WaylandSession::failure() const {
    if (!compositor_.running())
        return QStringLiteral("weston did not start (scripts/install-deps --tests installs it)");
    if (bus_.address().isEmpty())
        return QStringLiteral("dbus-daemon did not start");
    return {};
}

} // namespace panuvo::testing
