#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace panuvo::testing {

// A private Wayland compositor for one test: weston's headless backend, its
// socket in a runtime folder of its own, stopped when this object goes.
class WaylandCompositor {
public:
    WaylandCompositor();
    ~WaylandCompositor();
    WaylandCompositor(const WaylandCompositor&) = delete;
    WaylandCompositor& operator=(const WaylandCompositor&) = delete;

    // weston is installed.
    static bool available();
    // The socket accepts clients.
    bool running() const { return running_; }
    // `env` for a client of this compositor and of no X display.
    QProcessEnvironment client_environment(QProcessEnvironment env) const;

private:
    QTemporaryDir runtime_dir_;
    QProcess server_;
    bool running_ = false;
};

} // namespace panuvo::testing
