#pragma once

#include <QMargins>
#include <QSize>

class QWidget;

// A top-level window fitted to the screen it is on, with what the windowing
// system tells of that screen and of the window's frame.
namespace panuvo {

// Whether only the compositor places windows, and tells the program
// neither where they are nor whether they are still shown (Wayland).
bool compositor_places_windows();

// The window's frame: the title bar and borders that the window manager
// (X11) or Qt itself (Wayland) puts around it. Before the window is framed,
// those of `framed_like`, a window framed by the same desktop; without
// either, an allowance for a common title bar.
QMargins frame_margins(const QWidget* window, const QWidget* framed_like = nullptr);

// The largest content size that `window`'s frame fits around on its screen.
QSize room_for_content(const QWidget* window, const QWidget* framed_like = nullptr);

// Keeps the shown `window` whole on its screen. Where the program can place
// its windows (X11), it moves the window in where need be. Where only the
// compositor can (Wayland), and only as it maps a window, a window that has
// grown since it was placed (shown before it had its content, or wider in
// another language) is mapped again, for the compositor to place it at its
// present size.
void keep_on_screen(QWidget* window);

} // namespace panuvo
