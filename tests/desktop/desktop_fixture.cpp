/*
 * Starts the application in a fresh main window for a test, then drives and observes it from
 * outside through X command-line tools. Input sent this way returns as ordinary events, so results
 * have to be awaited with wait_for, which keeps Qt's event loop running.
 */
#include "desktop/desktop_fixture.h"

#include "app_fixture.h"
#include "desktop/x_session.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>

namespace panuvo::testing {

void DesktopFixture::SetUp() {
    data = small_reference_data();
    root = new QWidget;
    root->setObjectName(QStringLiteral("main_window"));
    app = std::make_unique<IngredientApp>(root, AppServices{data, dialogs, desktop, 1});
    ASSERT_TRUE(app->started());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(root, WAIT_MS));
    ASSERT_TRUE(wait_for([this] { return has_keyboard(root); }));
}

void DesktopFixture::TearDown() {
    // Deleting the widget also nulls the QPointer. The last call runs deletions still queued by
    // deleteLater, which would otherwise reach into the next test.
    delete root.data();
    app.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void DesktopFixture::click(QWidget* w) {
    const QPoint at = w->mapToGlobal(w->rect().center());
    XSession::run(QStringLiteral("xdotool"),
                  {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                   QStringLiteral("click"), QStringLiteral("1")});
}

QRect DesktopFixture::x_geometry(QWidget* w) {
    const QString info =
        XSession::run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), x_id(w)});
    const auto value = [&info](const char* label) {
        // Case matters: "Width" must not match "Border width". "Width:  640" gives 640; a label
        // not found gives 0.
        const QRegularExpression line(QLatin1String(label) + QStringLiteral(":\\s+(-?\\d+)"));
        return line.match(info).captured(1).toInt();
    };
    return {value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
            value("Height")};
}

QString DesktopFixture::x_focus() {
    return XSession::run(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
}

bool DesktopFixture::wait_for(const std::function<bool()>& done) {
    return QTest::qWaitFor(done, WAIT_MS);
}

bool DesktopFixture::has_keyboard(QWidget* window) {
    // Both ids are decimal strings, so they compare as text.
    return QApplication::activeWindow() == window && x_focus() == x_id(window);
}

} // namespace panuvo::testing
