#pragma once

#include "install/wayland_compositor.h"
#include "support/session_bus.h"

#include <QSize>

namespace panuvo::testing {

// A private weston for a whole test program, with a private session bus;
// the program's own environment points Qt's Wayland platform at them while
// it lives.
class WaylandSession {
public:
    explicit WaylandSession(QSize output);
    // Empty once the compositor and the bus are up, else what went wrong.
    QString failure() const;
    const WaylandCompositor& compositor() const { return compositor_; }

private:
    WaylandCompositor compositor_;
    SessionBus bus_;
    bool panel_shown_ = false;
};

// The session of the running test program.
const WaylandSession& wayland_session();

} // namespace panuvo::testing
