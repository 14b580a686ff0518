#include "ui/platform/qt_dialogs.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>

namespace panuvo {

namespace {

// Gives the keyboard back to the window that opened a box, and to the widget
// that had it there, once the box is closed. A window manager does so on
// its own; without one nothing had the focus after a box, and typing went
// nowhere.
class FocusReturn {
public:
    explicit FocusReturn(QWidget* parent)
        : window_(parent ? parent->window() : nullptr),
          focus_(window_ ? window_->focusWidget() : nullptr) {}
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;
    ~FocusReturn() {
        if (!window_ || !window_->isVisible())
            return;
        window_->activateWindow();
        if (focus_)
            focus_->setFocus(Qt::ActiveWindowFocusReason);
    }

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;
};

// Messages carry names from the data files and paths the user typed; Qt
// would show a text that looks like markup ("<b>Brood</b>.pdf") as rich
// text, so every message is shown as the plain text it is.
void show_box(QWidget* parent, QMessageBox::Icon icon, const QString& title,
              const QString& message) {
    const FocusReturn focus_return(parent);
    QMessageBox box(icon, title, message, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

void QtDialogs::show_error(QWidget* parent, const QString& title, const QString& message) {
    show_box(parent, QMessageBox::Critical, title, message);
}

void QtDialogs::show_info(QWidget* parent, const QString& title, const QString& message) {
    show_box(parent, QMessageBox::Information, title, message);
}

std::optional<QString> QtDialogs::ask_text(QWidget* parent, const QString& title,
                                           const QString& prompt) {
    const FocusReturn focus_return(parent);
    bool ok = false;
    const QString typed =
        QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, QString(), &ok);
    if (!ok)
        return std::nullopt;
    return typed;
}

} // namespace panuvo
