#pragma once

#include <QMargins>
#include <QSize>

class QWidget;

// A top-level window fitted to the screen it is on, with what the windowing
// system tells of that screen and of the window's frame.
namespace panuvo {

// The window's frame: the title bar and borders that the window manager
// (X11) or Qt itself (Wayland) puts around it. Before the window is framed,
// those of `framed_like`, a window framed by the same desktop; without
// either, an allowance for a common title bar.
QMargins frame_margins(const QWidget* window, const QWidget* framed_like = nullptr);

// The largest content size that `window`'s frame fits around on its screen.
QSize room_for_content(const QWidget* window, const QWidget* framed_like = nullptr);

// Moves the shown `window` where its whole frame is on its screen. Where the
// compositor places each window itself, only when it maps it (Wayland), a
// window that has grown since is mapped again, so that the compositor places
// it at its present size.
void keep_on_screen(QWidget* window);

} // namespace panuvo
