#pragma once

#include "install/wayland_compositor.h"

#include <QRect>
#include <QString>
#include <vector>

namespace panuvo::testing {

// What weston shows, read from its own account of its scene (weston-debug
// scene-graph): the output and each view mapped on it, in the output's
// pixels. A window's view takes in the decorations Qt draws around it.
struct SceneGraph {
    struct View {
        QString description; // "top-level window 'Title' of app-id", "panel for output headless"
        QRect area;
    };
    QRect output;
    std::vector<View> views;

    // The area of the mapped window titled `title`; empty when there is none.
    QRect window(const QString& title) const;
    // The area of the shell's panel; empty when there is none.
    QRect panel() const;
};

// The scene of `compositor` as it is now.
SceneGraph scene_of(const WaylandCompositor& compositor);

} // namespace panuvo::testing
