#include "fakes.h"
#include "support/qt_printers.h"
#include "support/temp_dir.h"
#include "ui/startup/program.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

using namespace panuvo;
using namespace panuvo::testing;

namespace {

// The shipped data files, which the build puts beside the test programs.
QString program_dir() {
    return QCoreApplication::applicationDirPath();
}

} // namespace

TEST(Program, MissingDataFileShowsTheEnglishFailureBoxAndEndsWithOne) {
    TempDir dir;
    FakeDialogs dialogs;
    FakeDesktop desktop;
    EXPECT_EQ(run_program(dir.path(), dialogs, desktop, 1), 1);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Error");
    EXPECT_EQ(dialogs.shown[0].message, "Error loading Panuvo1.xml: File not found at " +
                                            QDir(dir.path()).absoluteFilePath("Panuvo1.xml"));
    EXPECT_FALSE(dialogs.shown[0].has_owner);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

TEST(Program, RunsUntilTheMainWindowIsClosedAndEndsWithZero) {
    FakeDialogs dialogs;
    FakeDesktop desktop;
    QString title;
    // Closes the main window once it is built, which its title tells.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "main_window" && !w->windowTitle().isEmpty()) {
                title = w->windowTitle();
                w->close();
                closer.stop();
            }
    });
    closer.start(5);
    EXPECT_EQ(run_program(program_dir(), dialogs, desktop, 1), 0);
    EXPECT_EQ(title, "Calculateur d'ingrédients");
    EXPECT_TRUE(dialogs.shown.empty());
    // Docks and task switchers find the menu entry, and with it the icon.
    EXPECT_EQ(QGuiApplication::desktopFileName(), "org.panuvo.Panuvo");
    EXPECT_FALSE(QApplication::windowIcon().isNull());
}
