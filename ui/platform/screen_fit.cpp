#include "ui/platform/screen_fit.h"

#include "ui/platform/window_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <optional>

namespace panuvo {

// Wayland: the client can neither place its windows nor learn where they
// are, nor where the shell's panels are.
bool compositor_places_windows() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

namespace {

// The title bar and borders of common desktops, for a window not framed yet.
constexpr QMargins UNFRAMED_ALLOWANCE(4, 32, 4, 4); // px
// The size at which the compositor last placed a window, kept on the window.
constexpr char PLACED_SIZE[] = "panuvo_placed_size";

std::optional<QMargins> own_frame(const QWidget* window) {
    if (!window || !window->windowHandle())
        return std::nullopt;
    const QMargins margins = window->windowHandle()->frameMargins();
    if (!frame_is_finished(margins))
        return std::nullopt;
    return margins;
}

QRect room_on_screen(const QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return room_for_windows(screen->geometry(), screen->availableGeometry(),
                            compositor_places_windows());
}

// Moves `window` where its whole frame is inside the room of its screen.
void move_on_screen(QWidget* window) {
    // The frame's place as the window manager has it now; the widget's
    // own copy is updated only later.
    const QPoint frame_at = window->windowHandle() ? window->windowHandle()->framePosition()
                                                   : window->frameGeometry().topLeft();
    const WindowPlace place =
        fit_window(room_on_screen(window), frame_margins(window), window->size(), frame_at);
    if (place.frame_at != frame_at)
        window->move(place.frame_at);
}

// Mapped again, the window is placed by the compositor at its present
// size; where the window was while it was smaller, it may not fit.
void map_again(QWidget* window) {
    window->setProperty(PLACED_SIZE, window->size());
    window->hide();
    window->show();
}

} // namespace

QMargins frame_margins(const QWidget* window, const QWidget* framed_like) {
    if (const std::optional<QMargins> own = own_frame(window))
        return *own;
    if (const std::optional<QMargins> like = own_frame(framed_like))
        return *like;
    // The offscreen platform and an X server without a window manager put
    // no frame around a window; a desktop that does may not have yet.
    return UNFRAMED_ALLOWANCE;
}

QSize room_for_content(const QWidget* window, const QWidget* framed_like) {
    const QSize unbounded(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return fit_window(room_on_screen(window), frame_margins(window, framed_like), unbounded, {})
        .size;
}

void keep_on_screen(QWidget* window) {
    if (!window->isVisible())
        return;
    if (compositor_places_windows()) {
        const QSize placed = window->property(PLACED_SIZE).toSize();
        if (!placed.isValid() || window->width() > placed.width() ||
            window->height() > placed.height())
            map_again(window);
        return;
    }
    move_on_screen(window);
}

} // namespace panuvo
