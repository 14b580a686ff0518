#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Whether Qt can reach a windowing system, found out before the QApplication
// is built: Qt itself aborts when none answers, and the program cannot show
// a box without one.
namespace panuvo {

// What Qt 6 chooses its platforms by.
struct PlatformRequest {
    QString platform;     // the "-platform" argument, else QT_QPA_PLATFORM; empty: Qt chooses
    QString session_type; // XDG_SESSION_TYPE
    bool gnome = false;   // XDG_CURRENT_DESKTOP or XDG_SESSION_DESKTOP names GNOME
};

// The platform plugins Qt tries, in order: "xcb" for X11, "wayland", or any
// other (such as "offscreen").
QStringList platforms_to_try(const PlatformRequest& request);

// What was found of the two windowing systems of a Linux desktop.
struct DisplayFacts {
    QString x_display;            // the "-display" argument, else DISPLAY
    bool x_connects = false;      // an X client connected to it
    QString wayland_display;      // WAYLAND_DISPLAY, else "wayland-0"
    bool wayland_running = false; // its socket exists
    bool wayland_plugin = false;  // Qt's Wayland platform plugin is installed
    // The names of the platform plugins Qt can load, in lower case: looked up
    // only for platforms asked for by name.
    std::optional<QStringList> platform_plugins;
};

// Why none of `platforms` can show a window, or nothing when one can. A
// platform that no plugin provides cannot (Qt would abort); one other than
// X11 and Wayland is otherwise left to Qt. Qt takes the names in any case.
std::optional<QString> display_problem(const QStringList& platforms, const DisplayFacts& facts);

// The X connection the check made, kept open until Qt has made its own: an
// X server whose last client leaves resets itself and turns away a client
// that connects meanwhile, so a server started for the program alone would
// refuse Qt right after the check.
class CheckConnection {
public:
    CheckConnection() = default;
    CheckConnection(const CheckConnection&) = delete;
    CheckConnection& operator=(const CheckConnection&) = delete;
    ~CheckConnection() { release(); }

    // Connects to `display` as Qt's X11 platform would; false when the
    // display refuses the connection.
    bool open(const QString& display);
    // Closes the connection, if one is open.
    void release();

private:
    void* connection_ = nullptr;
    void (*disconnect_)(void*) = nullptr;
};

// The check at start, from the program's arguments and environment. It
// connects to the X display only when Qt would, and leaves the connection
// in `kept`.
std::optional<QString> missing_display(int argc, char** argv, CheckConnection& kept);

// The one line the program writes when it cannot start: "panuvo needs a
// graphical desktop: " and the reason.
QString no_display_line(const QString& reason);

} // namespace panuvo
