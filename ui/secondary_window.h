#pragma once

#include <QWidget>
#include <functional>

class QCloseEvent;
class QKeyEvent;

namespace panuvo {

// A window owned by the main window (it goes when the main window goes)
// whose close request, from the window manager or the Escape key, runs the
// program's own handler instead of closing it.
class SecondaryWindow : public QWidget {
public:
    SecondaryWindow(QWidget* owner, std::function<void()> on_close_request);
    // Hides the window and deletes it once control is back in the event
    // loop, so that it can be closed from one of its own handlers.
    void destroy_later();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void()> on_close_request_;
};

// Sets the window's size to the content's requested size plus `extra`, and
// keeps it there.
void fix_window_size(QWidget* window, QWidget* content, QSize extra);

} // namespace panuvo
