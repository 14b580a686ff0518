#include <QApplication>
#include <gtest/gtest.h>

namespace {

QtMessageHandler standard_handler = nullptr;

// The offscreen platform warns about window hints it cannot pass on; that
// says nothing about the program.
void quiet_platform_warnings(QtMsgType type, const QMessageLogContext& context,
                             const QString& message) {
    if (message.contains(QStringLiteral("does not support propagateSizeHints")) ||
        message.contains(QStringLiteral("does not support raise()")))
        return;
    if (standard_handler)
        standard_handler(type, context, message);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    standard_handler = qInstallMessageHandler(quiet_platform_warnings);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
