#include "wayland/wayland_session.h"

#include "wayland/scene_graph.h"

#include <QDeadlineTimer>
#include <QThread>

namespace panuvo::testing {

WaylandSession::WaylandSession(QSize output) : compositor_(output) {
    const QProcessEnvironment env = compositor_.client_environment({});
    for (const QString& name : env.keys())
        qputenv(name.toLocal8Bit(), env.value(name).toLocal8Bit());
    qunsetenv("DISPLAY");
    // weston's headless backend draws with pixman and offers no GL: Qt's
    // windows go by shared memory, as they would after Qt found no EGL, and
    // Qt does not load and unload the EGL libraries to find out.
    qputenv("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION", "shm");
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus_.address().toLocal8Bit());
    qunsetenv("AT_SPI_BUS_ADDRESS");
    // weston's shell maps its panel a moment after the socket takes clients;
    // a window mapped before it is placed as if there were none.
    const QDeadlineTimer deadline(10'000);
    while (compositor_.running() && !deadline.hasExpired() &&
           (panel_shown_ = !scene_of(compositor_).panel().isEmpty()) == false)
        QThread::msleep(20);
}

QString WaylandSession::failure() const {
    if (!compositor_.running())
        return QStringLiteral("weston did not start (scripts/install-deps --tests installs it)");
    if (!panel_shown_)
        return QStringLiteral("weston's desktop shell showed no panel");
    if (bus_.address().isEmpty())
        return QStringLiteral("dbus-daemon did not start");
    return {};
}

} // namespace panuvo::testing
