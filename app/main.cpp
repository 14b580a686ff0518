// Panuvo, a calculator of dough ingredients for bakers.
#include "app/command_line.h"
#include "ui/platform/qt_desktop.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/startup/display_check.h"
#include "ui/startup/platform_start_guard.h"
#include "ui/startup/program.h"

#include <QApplication>
#include <csignal>
#include <cstdio>
#include <optional>

namespace {

// False when the text did not reach the stream (a full disk, a closed pipe).
bool write(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    return std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream) ==
               std::size_t(bytes.size()) &&
           std::fflush(stream) == 0;
}

} // namespace

int main(int argc, char* argv[]) {
    // --help, --version and a wrong argument are answered before anything
    // needs a display, so they work in a terminal without one.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const panuvo::CommandLineAnswer answer =
        panuvo::read_command_line(arguments, QStringLiteral(PANUVO_VERSION));
    if (!answer.run) {
        // A help or version that was not written is not a success.
        const bool written = write(stdout, answer.out) && write(stderr, answer.err);
        if (!written)
            write(stderr, QStringLiteral("panuvo: cannot write to standard output\n"));
        return written ? answer.status : 1;
    }
    // Under a file-size limit (ulimit -f) a write past it would end the
    // program by SIGXFSZ and lose the sheet; ignored, the write fails with
    // EFBIG and the save says why.
    std::signal(SIGXFSZ, SIG_IGN);
    // Without a windowing system Qt would abort; the user reads why instead.
    panuvo::CheckConnection check_connection;
    if (const std::optional<QString> reason =
            panuvo::missing_display(argc, argv, check_connection)) {
        write(stderr, panuvo::no_display_line(*reason) + u'\n');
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
