#include "desktop/x_session.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

namespace panuvo::testing {

namespace {

constexpr int START_MS = 15'000; // for a window manager to come up
constexpr int SERVER_TRIES = 3;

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

// -noreset: by default the server resets when its last client leaves, and a
// client connecting meanwhile, the window manager just after the check that
// the server answers, finds no display.
XSession::XSession(WindowManager manager, const QStringList& server_options) {
    for (int i = 0; i < SERVER_TRIES && !display_; ++i) {
        display_ = std::make_unique<VirtualDisplay>(QStringList{QStringLiteral("-noreset")} +
                                                    server_options);
        if (display_->name().isEmpty() || !display_->answers())
            display_.reset();
    }
    if (!display_) {
        failure_ = QStringLiteral("Xvfb did not start");
        return;
    }
    qputenv("DISPLAY", display_->name().toLocal8Bit());
    bus_ = std::make_unique<SessionBus>(display_->name());
    if (bus_->address().isEmpty()) {
        failure_ = QStringLiteral("dbus-daemon did not start");
        return;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus_->address().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(bus_->runtime_dir()));
    qunsetenv("AT_SPI_BUS_ADDRESS");
    if (manager == WindowManager::openbox && !start_openbox())
        failure_ = QStringLiteral("openbox did not come up");
}

XSession::~XSession() {
    if (!manager_)
        return;
    manager_->terminate();
    if (!manager_->waitForFinished(5'000))
        manager_->kill();
    manager_->waitForFinished();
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

// openbox sets its check window on the root before its event loop runs, and
// what reaches it meanwhile can wait unread until some later event wakes the
// loop: a window mapped then stays unmapped, however long one waits. So
// openbox manages the screen once it has answered a request of ours, a
// switch to its second desktop and back, asked again until it does.
bool XSession::start_openbox() {
    manager_ = std::make_unique<QProcess>();
    manager_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    manager_->start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!manager_->waitForStarted(START_MS))
        return false;
    const bool checked = wait_until([] {
        return run(QStringLiteral("xprop"),
                   {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
            .contains(QStringLiteral("window id #"));
    });
    return checked && switches_to_desktop(1) && switches_to_desktop(0);
}

bool XSession::switches_to_desktop(int desktop) {
    const QString number = QString::number(desktop);
    return wait_until([&number] {
        run(QStringLiteral("xdotool"), {QStringLiteral("set_desktop"), number});
        return run(QStringLiteral("xdotool"), {QStringLiteral("get_desktop")}) == number;
    });
}

} // namespace panuvo::testing
