#include "ui/startup/platform_start_guard.h"

#include "ui/startup/display_check.h"

#include <QString>
#include <cstdio>
#include <cstdlib>

namespace panuvo {

namespace {

void write_line(const QString& line) {
    const QByteArray bytes = line.toLocal8Bit() + '\n';
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

// Qt's reason spans lines ("... could not be initialized. ...\n\nAvailable
// platform plugins are: ..."): one line of it.
void end_on_fatal(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        write_line(qFormatLogMessage(type, context, message));
        return;
    }
    write_line(no_display_line(message.simplified()));
    std::_Exit(1);
}

} // namespace

PlatformStartGuard::PlatformStartGuard() : previous_(qInstallMessageHandler(end_on_fatal)) {}

PlatformStartGuard::~PlatformStartGuard() {
    qInstallMessageHandler(previous_);
}

} // namespace panuvo
