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
    // What is said comes this long after the window is active again, so
    // that the screen reader has taken in the window's activation and its
    // focus first, which a busy machine delays; said at once, it may be
    // spoken before them and cut off by them.
    static constexpr int AFTER_ACTIVATION_MS = 300;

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
