#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class QCloseEvent;
class QKeyEvent;
class QPushButton;

namespace panuvo {

// A window owned by the main window (it goes when the main window goes)
// whose close request, from the window manager or the Escape key, runs the
// program's own handler instead of closing it.
class SecondaryWindow : public QWidget {
public:
    SecondaryWindow(QWidget* owner, const QString& object_name, const QString& title,
                    std::function<void()> on_close_request);
    // The frame that holds the window's widgets, 10 px inside its edges.
    QWidget* content() const { return content_; }
    // Shows the window with the keyboard focus, as a dialog takes it, also
    // where no window manager hands it over.
    void present();
    // Hides the window and deletes it once control is back in the event
    // loop, so that it can be closed from one of its own handlers.
    void destroy_later();
    // Return or Enter in any field of the window presses `button`, as in a
    // dialog; on a focused button of the window they press that button.
    void set_default_button(QPushButton* button);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void()> on_close_request_;
    QWidget* content_;
    QPointer<QPushButton> default_button_;
};

// Raises the window `handle` holds, if it still exists; tells whether it did.
bool raise_if_open(const QPointer<QWidget>& handle);

// Destroys the window `handle` holds and clears the handle; tells whether
// there was one.
bool close_secondary(QPointer<QWidget>& handle);

// Sets the window's size to the content's requested size plus `extra`, and
// keeps it there.
void fix_window_size(QWidget* window, QWidget* content, QSize extra);

} // namespace panuvo
