/*
 * Checks the arithmetic of window placement on plain rectangles, so no window needs to be shown.
 * The screen is first cut down to the room windows may use. A wanted size and frame position are
 * then fitted into that room, which only makes sense with margins that belong to a finished frame.
 */
#include "ui/platform/window_place.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace panuvo;

namespace panuvo {
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WindowPlace. A failed comparison then reads like "360x600 at 100,87".
void PrintTo(const WindowPlace& p, std::ostream* os) {
    *os << p.size.width() << 'x' << p.size.height() << " at " << p.frame_at.x() << ','
        << p.frame_at.y();
}
} // namespace panuvo

namespace {

const QRect FULL_HD(0, 0, 1920, 1080);
const QMargins DRAWN_FRAME(3, 30, 3, 3); // the decorations Qt draws on Wayland

} // namespace

TEST(WindowPlace, RoomIsWhatIsAvailableLessAnUnseenPanel) {
    struct Case {
        const char* name;
        QRect available;
        bool panels_unseen;
        QRect room;
    };
    // The allowance comes off only when panels may go unseen and the available area is the whole
    // screen. An area starting at y = 32 already shows the panel, so nothing more is taken.
    const Case cases[] = {
        {"wayland_whole_output", FULL_HD, true, QRect(0, 0, 1920, 1080 - UNSEEN_PANEL_ALLOWANCE)},
        {"wayland_panel_known", QRect(0, 32, 1920, 1048), true, QRect(0, 32, 1920, 1048)},
        {"x11_without_panel", FULL_HD, false, FULL_HD},
        {"x11_panel_at_bottom", QRect(0, 0, 1920, 1040), false, QRect(0, 0, 1920, 1040)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(room_for_windows(FULL_HD, c.available, c.panels_unseen), c.room) << c.name;
}

TEST(WindowPlace, TheWholeFrameStaysInsideTheRoom) {
    struct Case {
        const char* name;
        QRect room;
        QSize wanted;
        QPoint frame_at;
        WindowPlace place;
    };
    const QRect room(0, 0, 1366, 720);
    // DRAWN_FRAME adds 6 px across and 33 down, so a 360x600 window takes 366x633. In a 1366x720
    // room its frame can start no lower than 720 - 633 = 87 and no further right than 1366 - 366 =
    // 1000. A wanted height of 1073 is cut to 720 - 33 = 687 first, and the frame then moves to
    // the top.
    const Case cases[] = {
        {"fits_where_it_stands", room, {360, 600}, {100, 50}, {{360, 600}, {100, 50}}},
        {"moved_up_by_what_is_below", room, {360, 600}, {100, 257}, {{360, 600}, {100, 87}}},
        {"moved_left_by_what_is_right", room, {360, 600}, {1200, 0}, {{360, 600}, {1000, 0}}},
        {"moved_in_from_above_left", room, {360, 600}, {-20, -40}, {{360, 600}, {0, 0}}},
        {"taller_than_the_room", room, {360, 1073}, {100, 257}, {{360, 687}, {100, 0}}},
        {"wider_than_the_room", room, {2000, 600}, {100, 0}, {{1360, 600}, {0, 0}}},
        {"below_a_top_panel", QRect(0, 32, 1366, 736), {360, 600}, {0, 0}, {{360, 600}, {0, 32}}},
        {"on_a_second_screen",
         QRect(1920, 0, 1280, 720),
         {360, 600},
         {0, 0},
         {{360, 600}, {1920, 0}}},
        {"frame_alone_too_large", QRect(0, 0, 4, 20), {360, 600}, {9, 9}, {{0, 0}, {0, 0}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fit_window(c.room, DRAWN_FRAME, c.wanted, c.frame_at), c.place) << c.name;
}

// Margins measured while openbox's frame is still 1x1 px would size a window
// for a screen larger than its own and leave it cut off where it stands.
TEST(WindowPlace, OnlyAFinishedFrameIsTakenAsTheFrame) {
    EXPECT_TRUE(frame_is_finished(QMargins(1, 20, 1, 5))) << "openbox";
    EXPECT_TRUE(frame_is_finished(QMargins(0, 30, 0, 0))) << "a title bar alone";
    EXPECT_FALSE(frame_is_finished(QMargins())) << "not framed yet";
    EXPECT_FALSE(frame_is_finished(QMargins(0, 0, -359, -694))) << "a 1x1 frame";
    EXPECT_FALSE(frame_is_finished(QMargins(1, 20, 1, -5))) << "one side short";
}
