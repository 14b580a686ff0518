// The windows on a private X server of the size the test program is given
// (--screen=1280x720), at the scale factor it is given (--scale=1.5), with
// openbox when given --window-manager, else with none, and a private
// session bus.
#include "desktop/x_session.h"
#include "screens/screen_session.h"

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>

namespace {

bool managed = false;

QString option(int argc, char** argv, const char* name) {
    const QByteArray prefix = QByteArray(name) + '=';
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], prefix.constData(), std::size_t(prefix.size())) == 0)
            return QString::fromLocal8Bit(argv[i] + prefix.size());
    return {};
}

} // namespace

namespace panuvo::testing {

bool window_manager_runs() {
    return managed;
}

} // namespace panuvo::testing

int main(int argc, char** argv) {
    using panuvo::testing::XSession;
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i)
        managed = managed || std::strcmp(argv[i], "--window-manager") == 0;
    const QString screen = option(argc, argv, "--screen");
    const XSession session(
        managed ? XSession::WindowManager::openbox : XSession::WindowManager::none,
        {QStringLiteral("-screen"), QStringLiteral("0"),
         (screen.isEmpty() ? QStringLiteral("1280x720") : screen) + QStringLiteral("x24")});
    if (!session.failure().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(session.failure()));
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    if (const QString scale = option(argc, argv, "--scale"); !scale.isEmpty())
        qputenv("QT_SCALE_FACTOR", scale.toLocal8Bit());
    int status = 0;
    {
        QApplication app(argc, argv);
        status = RUN_ALL_TESTS();
    }
    return status;
}
