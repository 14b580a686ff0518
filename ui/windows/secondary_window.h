#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>

class QCloseEvent;
class QPushButton;

namespace panuvo {

// A window owned by the main window (it goes when the main window goes): a
// dialog to the window manager, transient for the main window, without
// minimise and maximise, but without a modal grab. Its close request, from
// the window manager or the Escape key, runs the program's own handler
// instead of closing it. While it is shown, activating the main window (a
// click, Alt+Tab, the task bar) activates this window instead, so that the
// keyboard is always where it can be used; where the desktop minimises it
// all the same (openbox, weston), that brings it back.
class SecondaryWindow : public QDialog {
public:
    SecondaryWindow(QWidget* owner, const QString& object_name, const QString& title,
                    std::function<void()> on_close_request);
    // The frame that holds the window's widgets, 10 px inside its edges.
    QWidget* content() const { return content_; }
    // Sets the window's size to the content's requested size plus `extra`,
    // once pending layout work has run, and keeps it there; on a screen too
    // small for that, to as much as its screen has room for.
    void fix_size(QSize extra);
    // The largest size of the window, without its frame, that its screen has
    // room for.
    QSize room() const;
    // Shows the window with the keyboard focus, as a dialog takes it, also
    // where no window manager hands it over.
    void present();
    // Hides the window and deletes it once control is back in the event
    // loop, so that it can be closed from one of its own handlers.
    void destroy_later();
    // Return or Enter (the keypad's too) in any field of the window presses
    // `button`; on a focused button of the window they press that button.
    void set_default_button(QPushButton* button);

    // Every way a dialog ends (Escape, accept, reject) is a close request.
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void take_activation();
    void watch_minimising();

    std::function<void()> on_close_request_;
    QWidget* owner_;
    QWidget* content_;
    bool minimised_ = false; // and not shown since, where the compositor hides it
};

// Raises the window `handle` holds, if it still exists; tells whether it did.
bool raise_if_open(const QPointer<QWidget>& handle);

// Destroys the window `handle` holds and clears the handle; tells whether
// there was one.
bool close_secondary(QPointer<QWidget>& handle);

} // namespace panuvo
