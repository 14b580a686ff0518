#include "ui/platform/window_place.h"

#include <algorithm>

namespace panuvo {

namespace {

// The start of a span of `length` inside [`low`, `low` + `room`), nearest to
// `at`; a span longer than the room starts where the room does.
int place_in(int at, int length, int low, int room) {
    return std::clamp(at, low, std::max(low, low + room - length));
}

} // namespace

QRect room_for_windows(QRect screen, QRect available, bool panels_unseen) {
    if (panels_unseen && available == screen)
        return available.adjusted(0, 0, 0, -UNSEEN_PANEL_ALLOWANCE);
    return available;
}

bool frame_is_finished(QMargins measured) {
    return !measured.isNull() && measured.left() >= 0 && measured.top() >= 0 &&
           measured.right() >= 0 && measured.bottom() >= 0;
}

WindowPlace fit_window(QRect room, QMargins frame, QSize wanted, QPoint frame_at) {
    const int frame_x = frame.left() + frame.right();
    const int frame_y = frame.top() + frame.bottom();
    const QSize size(std::clamp(wanted.width(), 0, std::max(0, room.width() - frame_x)),
                     std::clamp(wanted.height(), 0, std::max(0, room.height() - frame_y)));
    const QPoint at(place_in(frame_at.x(), size.width() + frame_x, room.x(), room.width()),
                    place_in(frame_at.y(), size.height() + frame_y, room.y(), room.height()));
    return {size, at};
}

} // namespace panuvo
