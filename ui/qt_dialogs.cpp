#include "ui/qt_dialogs.h"

#include <QInputDialog>
#include <QMessageBox>

namespace panuvo {

void QtDialogs::show_error(QWidget* parent, const QString& title, const QString& message) {
    QMessageBox::critical(parent, title, message);
}

void QtDialogs::show_info(QWidget* parent, const QString& title, const QString& message) {
    QMessageBox::information(parent, title, message);
}

std::optional<QString> QtDialogs::ask_text(QWidget* parent, const QString& title,
                                           const QString& prompt) {
    bool ok = false;
    const QString typed =
        QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, QString(), &ok);
    if (!ok)
        return std::nullopt;
    return typed;
}

} // namespace panuvo
