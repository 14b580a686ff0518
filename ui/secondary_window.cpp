#include "ui/secondary_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>

namespace panuvo {

SecondaryWindow::SecondaryWindow(QWidget* owner, std::function<void()> on_close_request)
    : QWidget(owner, Qt::Window), on_close_request_(std::move(on_close_request)) {}

void SecondaryWindow::destroy_later() {
    hide();
    deleteLater();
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
    QWidget::keyPressEvent(event);
}

void fix_window_size(QWidget* window, QWidget* content, QSize extra) {
    if (window->layout())
        window->layout()->activate(); // let pending layout work run first
    window->setFixedSize(content->sizeHint() + extra);
}

} // namespace panuvo
