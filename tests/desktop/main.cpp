// The windows on a real X server that the test program starts itself: with
// openbox when given --window-manager, else with no window manager at all.
#include "desktop/x_session.h"

#include <QApplication>
#include <cstring>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    using panuvo::testing::XSession;
    XSession::WindowManager manager = XSession::WindowManager::none;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--window-manager") == 0)
            manager = XSession::WindowManager::openbox;
    const XSession session(manager);
    if (!session.failure().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(session.failure()));
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    int status = 0;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        status = RUN_ALL_TESTS();
    }
    return status;
}
