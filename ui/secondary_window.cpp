#include "ui/secondary_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace panuvo {

namespace {
constexpr int CONTENT_PADDING = 10; // px on each side of the content frame
}

SecondaryWindow::SecondaryWindow(QWidget* owner, const QString& object_name, const QString& title,
                                 std::function<void()> on_close_request)
    : QWidget(owner, Qt::Window), on_close_request_(std::move(on_close_request)),
      content_(new QWidget(this)) {
    setObjectName(object_name);
    setWindowTitle(title);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(CONTENT_PADDING, CONTENT_PADDING, CONTENT_PADDING, CONTENT_PADDING);
    // The window is sized to the content plus a fixed margin; what the margin
    // leaves over stays below the content.
    outer->addWidget(content_, 0, Qt::AlignTop);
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

void SecondaryWindow::present() {
    show();
    activateWindow();
}

void SecondaryWindow::destroy_later() {
    hide();
    deleteLater();
}

void SecondaryWindow::set_default_button(QPushButton* button) {
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(true);
    button->setDefault(true);
    default_button_ = button;
}

void SecondaryWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    on_close_request_();
}

void SecondaryWindow::keyPressEvent(QKeyEvent* event) {
    // Escape leaves the window as its Cancel button does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        on_close_request_();
        return;
    }
    // A line edit passes Return on to its window; the keypad's Enter comes
    // with the keypad modifier.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && mods == Qt::NoModifier && default_button_ && default_button_->isEnabled()) {
        default_button_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void fix_window_size(QWidget* window, QWidget* content, QSize extra) {
    if (window->layout())
        window->layout()->activate(); // let pending layout work run first
    window->setFixedSize(content->sizeHint() + extra);
}

} // namespace panuvo
