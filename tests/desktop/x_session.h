#pragma once

#include "support/session_bus.h"
#include "support/virtual_display.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>

namespace panuvo::testing {

// A private desktop session for a whole test program: an X server, a
// session bus, and the openbox window manager on it when asked for. The
// program's own DISPLAY and DBUS_SESSION_BUS_ADDRESS point at them while it
// lives, so that Qt's xcb platform, its accessibility bridge and the X tools
// use them and nothing of the machine's.
class XSession {
public:
    enum class WindowManager { none, openbox };
    // `server_options` go to Xvfb as well, such as "-screen 0 1280x720x24".
    explicit XSession(WindowManager manager, const QStringList& server_options = {});
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // Empty once the server accepts clients, the bus connections (and the
    // window manager manages its screen), else what went wrong.
    const QString& failure() const { return failure_; }

    // Runs an X tool (xprop, xdotool) on the session's display; its output.
    static QString run(const QString& tool, const QStringList& arguments);

private:
    bool start_openbox();
    // Asks the window manager to show desktop `desktop` until it has.
    static bool switches_to_desktop(int desktop);

    std::unique_ptr<VirtualDisplay> display_;
    std::unique_ptr<SessionBus> bus_;
    std::unique_ptr<QProcess> manager_;
    QString failure_;
};

} // namespace panuvo::testing
