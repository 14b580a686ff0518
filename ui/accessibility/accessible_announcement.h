#pragma once

#include <QString>
#include <QWidget>

namespace panuvo {

// A line that screen readers speak when it changes, wherever the focus is:
// an invisible object of the notification role in `window`, which shows
// itself anew with each text (AT-SPI's "showing" state, which Orca speaks
// for a notification, role and name). What is announced while the window
// is not active waits for it, so that it comes after what the screen
// reader says of the window and its focus when a secondary window closes;
// of several texts announced in one go only the last is spoken.
class Announcement : public QWidget {
public:
    // An operation that rewrites many fields sends a flood of text events,
    // and while more than a hundred wait, Orca drops every "showing" event
    // but the focus's. What is said comes this long after the operation,
    // once the flood has drained.
    static constexpr int AFTER_THE_FLOOD_MS = 300;

    explicit Announcement(QWidget* window);
    void announce(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void deliver_when_active();
    void deliver();

    QString pending_;
    bool scheduled_ = false;
};

} // namespace panuvo
