/*
 * Starts weston as a child process with its socket in a temporary runtime folder, and keeps the
 * constructor waiting until a trial connection to that socket succeeds or the time limit passes.
 * The constructor raises no error of its own: running_ stays false when no connection came, so a
 * test has to ask running() before it starts a client. Clients find the server through
 * client_environment(), which names the same folder and socket that the server was given.
 */
#include "install/wayland_compositor.h"

#include "support/process.h"

#include <QDeadlineTimer>
#include <QThread>
#include <csignal>
#include <cstring>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace panuvo::testing {

namespace {

// One fixed name can serve several compositors, because each has a runtime folder of its own.
const QString SOCKET = QStringLiteral("wayland-panuvo-test");

bool accepts_connections(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = path.toLocal8Bit();
    // The path must leave room for a terminating zero, which the zero-initialised address
    // supplies: with the 108 bytes of Linux, a path of 107 bytes passes and one of 108 is refused.
    if (std::size_t(bytes.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, bytes.constData(), std::size_t(bytes.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool connected =
        fd >= 0 && connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    if (fd >= 0)
        close(fd);
    return connected;
}

} // namespace

WaylandCompositor::WaylandCompositor(QSize output) {
    // A copy for the child alone; the test program's own XDG_RUNTIME_DIR stays as it was.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_dir_.path());
    server_.setProcessEnvironment(env);
    // Its log in a file: a pipe that nobody reads would stop it once full.
    server_.setProcessChannelMode(QProcess::MergedChannels);
    server_.setStandardOutputFile(runtime_dir_.filePath(QStringLiteral("weston.log")));
    // It goes with the test program even when that crashes and this object's
    // destructor never runs.
    server_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    server_.start(
        find_tool(QStringLiteral("weston")),
        {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--socket=") + SOCKET,
         QStringLiteral("--width=%1").arg(output.width()),
         QStringLiteral("--height=%1").arg(output.height()), QStringLiteral("--use-pixman"),
         QStringLiteral("--idle-time=0"), QStringLiteral("--debug")});
    // Until a connection to its socket succeeds; the bound only stops a
    // server that never gets there.
    const QDeadlineTimer deadline(30'000);
    // A start that fails at once, as with an empty program name, leaves the state at NotRunning
    // and skips the wait.
    while (!running_ && !deadline.hasExpired() && server_.state() != QProcess::NotRunning) {
        running_ = accepts_connections(runtime_dir_.filePath(SOCKET));
        if (!running_)
            QThread::msleep(50);
    }
}

WaylandCompositor::~WaylandCompositor() {
    // Asks first, forces after 5 seconds. The last wait collects a killed process, so that it has
    // ended before the members go: server_ first, then the folder that holds its socket and log.
    server_.terminate();
    if (!server_.waitForFinished(5'000))
        server_.kill();
    server_.waitForFinished();
}

QString WaylandCompositor::socket() {
    return SOCKET;
}

bool WaylandCompositor::available() {
    return !find_tool(QStringLiteral("weston")).isEmpty();
}

QProcessEnvironment WaylandCompositor::client_environment(QProcessEnvironment env) const {
    // Without DISPLAY a client cannot fall back on an X server and pass there unnoticed.
    env.remove(QStringLiteral("DISPLAY"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_dir_.path());
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), SOCKET);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    return env;
}

} // namespace panuvo::testing
