#include "ui/qt_dialogs.h"

#include <QInputDialog>
#include <QMessageBox>

namespace panuvo {

namespace {

// Messages carry names from the data files and paths the user typed; Qt
// would show a text that looks like markup ("<b>Brood</b>.pdf") as rich
// text, so every message is shown as the plain text it is.
void show_box(QWidget* parent, QMessageBox::Icon icon, const QString& title,
              const QString& message) {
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
    bool ok = false;
    const QString typed =
        QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, QString(), &ok);
    if (!ok)
        return std::nullopt;
    return typed;
}

} // namespace panuvo
