// Panuvo, a calculator of dough ingredients for bakers.
#include "ui/display_check.h"
#include "ui/memory_policy.h"
#include "ui/platform_start_guard.h"
#include "ui/program.h"
#include "ui/qt_desktop.h"
#include "ui/qt_dialogs.h"

#include <QApplication>
#include <csignal>
#include <cstdio>
#include <optional>

int main(int argc, char* argv[]) {
    panuvo::use_memory_policy();
    // Under a file-size limit (ulimit -f) a write past it would end the
    // program by SIGXFSZ and lose the sheet; ignored, the write fails with
    // EFBIG and the save says why.
    std::signal(SIGXFSZ, SIG_IGN);
    // Without a windowing system Qt would abort; the user reads why instead.
    panuvo::CheckConnection check_connection;
    if (const std::optional<QString> reason =
            panuvo::missing_display(argc, argv, check_connection)) {
        const QByteArray line = panuvo::no_display_line(*reason).toLocal8Bit() + '\n';
        std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
        return 1;
    }
    std::optional<panuvo::PlatformStartGuard> starting(std::in_place);
    QApplication app(argc, argv);
    starting.reset();
    check_connection.release(); // Qt holds its own connection now
    panuvo::QtDialogs dialogs;
    panuvo::QtDesktop desktop;
    // The data files live beside the real executable, through any link to it.
    return panuvo::run_program(QCoreApplication::applicationDirPath(), dialogs, desktop);
}
