#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window goes on its screen, as plain numbers: every length is in the
// screen's logical pixels, the device-independent pixels that Qt lays out
// in after its scale factor.
namespace panuvo {

// Room kept for a desktop's panel where the toolkit reports the whole screen
// as available: Wayland tells a client nothing of the shell's panels (weston
// and GNOME have a 32 px bar at the top, Plasma a 44 px one at the bottom).
inline constexpr int UNSEEN_PANEL_ALLOWANCE = 48; // px

// The area a window may take: what the toolkit reports as available, less
// a panel's height where that is the whole `screen` although the desktop may
// have panels the toolkit cannot see (`panels_unseen`).
QRect room_for_windows(QRect screen, QRect available, bool panels_unseen);

// Whether `measured`, the margins that the toolkit measured between a
// window and its frame, are those of a finished frame. None at all is a
// window not framed yet. A side below zero is a frame smaller than the
// window it holds: openbox makes each frame 1x1 px, puts the window in it,
// and only then gives the frame its size, and the toolkit may measure in
// between.
bool frame_is_finished(QMargins measured);

// A window's size and place: the size of its content, without the frame,
// and the top-left corner of its frame.
struct WindowPlace {
    QSize size;
    QPoint frame_at;
    friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

// The content size closest to `wanted` whose frame (`frame`: title bar and
// borders around the content) fits inside `room`, and the frame's place
// nearest to `frame_at` where the whole frame lies inside `room`.
WindowPlace fit_window(QRect room, QMargins frame, QSize wanted, QPoint frame_at);

} // namespace panuvo
