#include "ui/windows/secondary_window.h"

#include "ui/platform/screen_fit.h"

#include <QCloseEvent>
#include <QLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace panuvo {

namespace {

constexpr int CONTENT_PADDING = 10; // px on each side of the content frame

// A title and a close button only: minimising the window would leave the
// main window locked with nothing to unlock it on screen.
constexpr Qt::WindowFlags DIALOG_FLAGS =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

} // namespace

SecondaryWindow::SecondaryWindow(QWidget* owner, const QString& object_name, const QString& title,
                                 std::function<void()> on_close_request)
    : QDialog(owner, DIALOG_FLAGS), on_close_request_(std::move(on_close_request)), owner_(owner),
      content_(new QWidget(this)) {
    setObjectName(object_name);
    setWindowTitle(title);
    setModal(false);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(CONTENT_PADDING, CONTENT_PADDING, CONTENT_PADDING, CONTENT_PADDING);
    // The window is sized to the content plus a fixed margin; what the margin
    // leaves over stays below the content.
    outer->addWidget(content_, 0, Qt::AlignTop);
    // The filter goes with this window when it is destroyed.
    owner_->installEventFilter(this);
}

bool raise_if_open(const QPointer<QWidget>& handle) {
    if (!handle)
        return false;
    handle->raise();
    handle->activateWindow();
    return true;
}

bool close_secondary(QPointer<QWidget>& handle) {
    auto* window = static_cast<SecondaryWindow*>(handle.data());
    if (!window)
        return false;
    window->destroy_later();
    handle = nullptr;
    return true;
}

void SecondaryWindow::fix_size(QSize extra) {
    layout()->activate(); // let pending layout work run first
    setFixedSize((content_->sizeHint() + extra).boundedTo(room()));
}

// Not framed before it is shown: the main window is framed by the same
// desktop.
QSize SecondaryWindow::room() const {
    return room_for_content(this, owner_);
}

void SecondaryWindow::present() {
    show();
    watch_minimising();
    take_activation();
}

// Qt draws minimise on Wayland whatever the window asks, and the compositor
// hides a minimised window until it is shown anew. It never tells the
// program when the window is back (Qt's state is normal again at once),
// so the request itself is remembered.
void SecondaryWindow::watch_minimising() {
    if (!compositor_places_windows())
        return;
    connect(windowHandle(), &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
        if (state == Qt::WindowMinimized)
            minimised_ = true;
    });
}

void SecondaryWindow::take_activation() {
    raise();
    activateWindow();
}

void SecondaryWindow::destroy_later() {
    owner_->removeEventFilter(this);
    hide();
    deleteLater();
}

void SecondaryWindow::set_default_button(QPushButton* button) {
    button->setDefault(true);
}

void SecondaryWindow::done(int) {
    on_close_request_();
}

void SecondaryWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    on_close_request_();
}

// The main window is locked while this window is shown; when it becomes the
// active window, this one takes over, once the activation is done.
bool SecondaryWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == owner_ && event->type() == QEvent::WindowActivate && isVisible())
        QTimer::singleShot(0, this, [this] {
            if (!isVisible() || !owner_->isActiveWindow())
                return;
            if (minimised_) { // mapped anew, the window is shown again
                minimised_ = false;
                hide();
                show();
            }
            take_activation();
        });
    return QDialog::eventFilter(watched, event);
}

} // namespace panuvo
