// Panuvo, a calculator of dough ingredients for bakers.
#include "ui/program.h"
#include "ui/qt_desktop.h"
#include "ui/qt_dialogs.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    panuvo::QtDialogs dialogs;
    panuvo::QtDesktop desktop;
    // The data files live beside the real executable, through any link to it.
    return panuvo::run_program(QCoreApplication::applicationDirPath(), dialogs, desktop);
}
