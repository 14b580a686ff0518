/*
 * Checks the notices shown at startup: fixed-size modal windows that close by themselves after a
 * number of milliseconds, and the component check that shows one per required library. The check
 * returns only when its notices are gone or the main window is closed, but events keep running
 * meanwhile. The tests therefore start timers beforehand that watch or close windows from within
 * that wait.
 */
#include "ui/accessibility/accessible_widgets.h"
#include "ui/startup/auto_close_message_box.h"
#include "ui/startup/component_check.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

using namespace panuvo;

TEST(CentredPosition, HalvesAreRoundedDown) {
    EXPECT_EQ(centred_position({800, 600}, {300, 100}), QPoint(250, 250));
    // (801 - 300) / 2 and (601 - 100) / 2 are both 250.5, and each becomes 250.
    EXPECT_EQ(centred_position({801, 601}, {300, 100}), QPoint(250, 250));
}

TEST(AutoCloseMessageBox, ShowsAFixedModalWindowThatClosesItself) {
    QWidget owner;
    owner.show();
    AutoCloseMessageBox notice(&owner, "Info", QString(40, u'w') + " wraps", 5);
    ASSERT_TRUE(notice.top);
    EXPECT_EQ(notice.top->size(), QSize(300, 100));
    EXPECT_EQ(notice.top->minimumSize(), notice.top->maximumSize());
    EXPECT_EQ(notice.top->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(notice.top->parentWidget(), &owner);
    EXPECT_EQ(notice.top->windowTitle(), "Info");
    auto* label = notice.top->findChild<QLabel*>("notice_message");
    EXPECT_TRUE(label->wordWrap());
    EXPECT_EQ(label->width(), 250);
    // A pointer that turns null with the window ends the loop below. Waiting for events lets the
    // loop sleep until the closing timer fires.
    QPointer<QWidget> top = notice.top;
    while (top)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_FALSE(notice.top);
}

// A plain window is a "filler" to AT-SPI, which Orca announces by its
// title alone: "Info.", the message never heard.
TEST(AutoCloseMessageBox, ScreenReadersHearAnAlertWithItsMessage) {
    // Installed before the interface is queried, because Qt keeps the one it first creates for a
    // widget.
    install_accessible_widgets();
    QWidget owner;
    owner.show();
    // A minute is long enough that the notice cannot close while it is being inspected.
    AutoCloseMessageBox notice(&owner, "Info", "Panuvo - Qt found", 60'000);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(notice.top);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->role(), QAccessible::AlertMessage);
    EXPECT_EQ(face->text(QAccessible::Name), "Info");
    QStringList texts;
    for (int i = 0; i < face->childCount(); ++i)
        if (face->child(i)->role() == QAccessible::StaticText)
            texts << face->child(i)->text(QAccessible::Name);
    EXPECT_EQ(texts, QStringList{"Panuvo - Qt found"});
    notice.close();
}

TEST(AutoCloseMessageBox, TimerAfterAnEarlyCloseDoesNothing) {
    QWidget owner;
    AutoCloseMessageBox notice(&owner, "Info", "early", 5);
    notice.close();
    EXPECT_FALSE(notice.top);
    QElapsedTimer waited;
    waited.start();
    // Runs events well past the 5 ms of the timer. It does not wait for one, so the loop ends even
    // if none arrives.
    while (waited.elapsed() < 20)
        QCoreApplication::processEvents();
    EXPECT_FALSE(notice.top);
}

TEST(ComponentCheck, NamesTheToolkitThenThePdfWriterWithVersions) {
    const QStringList names = REQUIRED_LIBRARIES();
    ASSERT_EQ(names.size(), 2);
    EXPECT_TRUE(names[0].startsWith("Qt 6."));
    EXPECT_TRUE(names[1].startsWith("libharu 2."));
}

TEST(ComponentCheck, ShowsOneNoticeAfterTheOtherAndWaitsForEach) {
    QWidget root;
    root.show();
    QStringList seen;
    int open_at_once = 0;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        const QList<QWidget*> notices = root.findChildren<QWidget*>("notice");
        // Keeps the highest number of notices seen together, which exposes an overlap even if it
        // is brief.
        open_at_once = std::max(open_at_once, int(notices.size()));
        for (QWidget* n : notices) {
            const QString message = n->findChild<QLabel*>()->text();
            // The same notice is polled many times, so each text is kept once, in order of first
            // appearance.
            if (!seen.contains(message))
                seen << message;
        }
    });
    watcher.start(0);
    EXPECT_TRUE(check_and_install_libraries(&root, 30));
    EXPECT_EQ(seen, QStringList({"Panuvo - " + REQUIRED_LIBRARIES()[0] + " found",
                                 "Panuvo - " + REQUIRED_LIBRARIES()[1] + " found"}));
    EXPECT_EQ(open_at_once, 1);
    EXPECT_TRUE(root.findChildren<QWidget*>("notice").isEmpty());
}

TEST(ComponentCheck, NoticeClosedEarlyByTheWindowManagerEndsItsWait) {
    QWidget root;
    root.show();
    int closed = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        // A closed notice may still be found as a child until it is deleted. Skipping hidden ones
        // keeps it from being counted twice.
        for (QWidget* n : root.findChildren<QWidget*>("notice"))
            if (n->isVisible()) {
                n->close();
                ++closed;
            }
    });
    closer.start(0);
    // Notices of an hour: only the early closes can end the wait.
    EXPECT_TRUE(check_and_install_libraries(&root, 3600 * 1000));
    // One close for each of the two libraries.
    EXPECT_EQ(closed, 2);
}

TEST(ComponentCheck, ClosingTheMainWindowMeanwhileEndsTheCheck) {
    QWidget root;
    root.show();
    // Fires only once the check below runs events, so the main window closes during the first
    // notice's wait.
    QTimer::singleShot(0, &root, [&] { root.close(); });
    EXPECT_FALSE(check_and_install_libraries(&root, 3600 * 1000));
}
