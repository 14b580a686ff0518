// Panuvo, a calculator of dough ingredients for bakers.
#include "ui/display_check.h"
#include "ui/program.h"
#include "ui/qt_desktop.h"
#include "ui/qt_dialogs.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    // Without a windowing system Qt would abort; the user reads why instead.
    panuvo::CheckConnection check_connection;
    if (const std::optional<QString> reason =
            panuvo::missing_display(argc, argv, check_connection)) {
        const QByteArray line = panuvo::no_display_line(*reason).toLocal8Bit() + '\n';
        std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
        return 1;
    }
    QApplication app(argc, argv);
    check_connection.release(); // Qt holds its own connection now
    panuvo::QtDialogs dialogs;
    panuvo::QtDesktop desktop;
    // The data files live beside the real executable, through any link to it.
    return panuvo::run_program(QCoreApplication::applicationDirPath(), dialogs, desktop);
}
