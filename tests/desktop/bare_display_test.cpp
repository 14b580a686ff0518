// With no window manager: nothing but the program gives the keyboard back
// to a window, so every box and secondary window must do it.
#include "desktop/desktop_fixture.h"
#include "desktop/x_session.h"
#include "support/temp_dir.h"

#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace panuvo;
using namespace panuvo::testing;

namespace {

class WithoutWindowManager : public DesktopFixture {
protected:
    // Answers each box as it opens: the prompt with "Brood", a message box
    // with OK; keeps the message boxes' texts.
    void answer_boxes() {
        auto* timer = new QTimer(root);
        QObject::connect(timer, &QTimer::timeout, root, [this] {
            QWidget* box = QApplication::activeModalWidget();
            if (auto* prompt = qobject_cast<QInputDialog*>(box)) {
                prompt->setTextValue(QStringLiteral("Brood"));
                prompt->accept();
            } else if (auto* message = qobject_cast<QMessageBox*>(box)) {
                messages << message->text();
                message->accept();
            }
        });
        timer->start(50);
    }
    QStringList messages;
};

} // namespace

// After the PDF prompt and its confirmation, and after an error box, the
// keyboard is back on the button that opened them: Tab goes on from there.
TEST_F(WithoutWindowManager, EveryBoxGivesTheKeyboardBackToItsWindow) {
    const TempDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    desktop.refusal = HandOverFailure{HandOverFailure::Kind::exit_status, 4};
    answer_boxes();
    for (QPushButton* button : {app->pdf_btn, app->print_btn}) {
        const int shown = int(messages.size());
        click(button);
        ASSERT_TRUE(wait_for([&] { return messages.size() == shown + 1; }))
            << button->objectName().toStdString();
        EXPECT_TRUE(wait_for([this, button] {
            return has_keyboard(root) && QApplication::focusWidget() == button;
        })) << button->objectName().toStdString();
    }
    XSession::run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Tab")});
    EXPECT_TRUE(wait_for([this] { return QApplication::focusWidget() == app->close_btn; }));
    QDir::setCurrent(previous);
}

TEST_F(WithoutWindowManager, AClickOnTheLockedMainWindowGivesTheKeyboardToTheSecondaryWindow) {
    for (QPushButton* opener : {app->choose_btn, app->rescale_btn}) {
        click(opener);
        ASSERT_TRUE(wait_for([this] { return app->recipe_window || app->mult_window; }));
        QWidget* window = app->recipe_window ? app->recipe_window : app->mult_window;
        ASSERT_TRUE(wait_for([window] { return has_keyboard(window); }));
        click(app->total_entry);
        QTest::qWait(300);
        EXPECT_TRUE(wait_for([window] { return has_keyboard(window); }))
            << window->objectName().toStdString();
        XSession::run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")});
        EXPECT_TRUE(wait_for([this, opener] {
            return !app->recipe_window && !app->mult_window && has_keyboard(root) &&
                   QApplication::focusWidget() == opener;
        }));
    }
}
