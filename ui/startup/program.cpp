#include "ui/startup/program.h"

#include "data/reference_data.h"
#include "texts/texts.h"
#include "ui/ingredient_app.h"
#include "ui/startup/program_icon.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace panuvo {

int run_program(const QString& data_dir, Dialogs& dialogs, Desktop& desktop, int notice_ms) {
    QGuiApplication::setDesktopFileName(QString::fromLatin1(DESKTOP_FILE_NAME));
    const Result<ReferenceData, StartupFailure> loaded = load_reference_data(data_dir);
    if (!loaded.ok()) {
        QApplication::setWindowIcon(program_icon()); // no window has shown it yet
        // Shown before any window exists, so it has no owner; always English.
        dialogs.show_error(nullptr, text(Lang::EN, Key::error_title), loaded.failure().message());
        return 1;
    }
    const ReferenceData& data = loaded.value();

    QPointer<QWidget> root = new QWidget;
    root->setObjectName(QStringLiteral("main_window"));
    root->setAttribute(Qt::WA_DeleteOnClose); // closing the main window destroys it
    QObject::connect(root, &QObject::destroyed, qApp, &QCoreApplication::quit);
    IngredientApp app(root, {data, dialogs, desktop, notice_ms});
    if (!app.started()) {
        delete root.data();
        return 0; // closed during the start-up notices
    }
    return QApplication::exec();
}

} // namespace panuvo
