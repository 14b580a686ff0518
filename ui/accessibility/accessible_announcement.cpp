#include "ui/accessibility/accessible_announcement.h"

#include <QEvent>
#include <QTimer>

namespace panuvo {

Announcement::Announcement(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("announcement"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // A screen reader passes over an object of no size as not showing.
    setGeometry(0, 0, 1, 1);
    hide();
    window->installEventFilter(this);
}

void Announcement::announce(const QString& text) {
    pending_ = text;
    deliver_when_active();
}

// After the activation, and after the window has handed its focus out.
void Announcement::deliver_when_active() {
    if (scheduled_ || pending_.isEmpty() || !window()->isActiveWindow())
        return;
    scheduled_ = true;
    QTimer::singleShot(AFTER_ACTIVATION_MS, this, [this] { deliver(); });
}

void Announcement::deliver() {
    scheduled_ = false;
    if (pending_.isEmpty())
        return;
    setAccessibleName(pending_);
    pending_.clear();
    hide();
    show();
}

bool Announcement::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && event->type() == QEvent::WindowActivate)
        deliver_when_active();
    return QWidget::eventFilter(watched, event);
}

} // namespace panuvo
