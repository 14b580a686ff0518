#include "desktop/x_session.h"

#include <QDeadlineTimer>
#include <QThread>

namespace panuvo::testing {

namespace {

constexpr int START_MS = 15'000; // for a server or a window manager to come up
constexpr int SERVER_TRIES = 3;

void stop(std::unique_ptr<QProcess>& process) {
    if (!process)
        return;
    process->terminate();
    if (!process->waitForFinished(5'000))
        process->kill();
    process->waitForFinished();
    process.reset();
}

// Polls `ready` until it holds or the time is up.
template <class Ready> bool wait_until(Ready ready) {
    const QDeadlineTimer deadline(START_MS);
    while (!ready()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

} // namespace

XSession::XSession(WindowManager manager) {
    bool started = false;
    for (int i = 0; i < SERVER_TRIES && !started; ++i)
        started = start_server();
    if (!started) {
        failure_ = QStringLiteral("Xvfb did not start");
        return;
    }
    if (manager == WindowManager::openbox && !start_openbox())
        failure_ = QStringLiteral("openbox did not come up");
}

XSession::~XSession() {
    stop(manager_);
    stop(server_);
}

QString XSession::run(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(tool, arguments);
    if (!process.waitForFinished(START_MS))
        process.kill();
    process.waitForFinished();
    return QString::fromLocal8Bit(process.readAll()).trimmed();
}

// -displayfd writes the number of a free display once the server is ready;
// a server that another one beat to the number ends, and the next try
// takes another. -noreset: by default the server resets when its last
// client leaves, and the window manager, connecting just after the check
// below has left, then found no display.
bool XSession::start_server() {
    stop(server_);
    server_ = std::make_unique<QProcess>();
    server_->start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                    QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                    QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                    QStringLiteral("-noreset")});
    QByteArray number;
    while (!number.contains('\n') && server_->waitForReadyRead(START_MS))
        number += server_->readAllStandardOutput();
    if (!number.contains('\n'))
        return false;
    qputenv("DISPLAY", ':' + number.trimmed());
    // The server answers a client before the test's own connection is made.
    return run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-len"),
                                         QStringLiteral("0"), QStringLiteral("_NET_NONE")})
        .contains(QStringLiteral("_NET_NONE"));
}

// openbox manages the screen once it has set its check window on the root.
bool XSession::start_openbox() {
    manager_ = std::make_unique<QProcess>();
    manager_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    manager_->start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!manager_->waitForStarted(START_MS))
        return false;
    return wait_until([] {
        return run(QStringLiteral("xprop"),
                   {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
            .contains(QStringLiteral("window id #"));
    });
}

} // namespace panuvo::testing
