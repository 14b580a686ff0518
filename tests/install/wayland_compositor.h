#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QTemporaryDir>

namespace panuvo::testing {

// A private Wayland compositor for one test: weston's headless backend with
// its desktop shell (a 32 px panel at the top) on one output of `output`
// pixels, its socket in a runtime folder of its own, stopped when this
// object goes. Its debug protocol is on, for weston-debug and
// weston-screenshooter.
class WaylandCompositor {
public:
    explicit WaylandCompositor(QSize output = {1280, 1024});
    ~WaylandCompositor();
    WaylandCompositor(const WaylandCompositor&) = delete;
    WaylandCompositor& operator=(const WaylandCompositor&) = delete;

    // weston is installed.
    static bool available();
    // The socket accepts clients.
    bool running() const { return running_; }
    // `env` for a client of this compositor and of no X display.
    QProcessEnvironment client_environment(QProcessEnvironment env) const;
    // The runtime folder that holds its socket.
    QString runtime_dir() const { return runtime_dir_.path(); }
    // The name of its socket, for WAYLAND_DISPLAY.
    static QString socket();

private:
    QTemporaryDir runtime_dir_;
    QProcess server_;
    bool running_ = false;
};

} // namespace panuvo::testing
