// The real dialogs, answered by a timer as soon as each one is open.
#include "ui/platform/qt_dialogs.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace panuvo;

namespace {

// Runs `answer` on the modal dialog once it shows.
void when_open(std::function<void(QWidget*)> answer) {
    // A dialog call blocks in its own event loop, so the answer must be queued before that call;
    // the zero timeout fires once that loop runs, when the dialog is the active modal widget.
    QTimer::singleShot(0, [answer] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        answer(dialog);
    });
}

} // namespace

TEST(QtDialogs, MessagesThatLookLikeMarkupShowAsPlainText) {
    QtDialogs dialogs;
    const QString message = QStringLiteral("PDF saved as :\n/home/<b>Brood</b>.pdf");
    for (const bool error : {true, false}) {
        // Starts at a value the check below rejects, so a callback that never read the box cannot
        // pass.
        Qt::TextFormat format = Qt::AutoText;
        QString shown;
        when_open([&](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr);
            format = box->textFormat();
            shown = box->text();
            // Ends the box's event loop and lets the show call return; the locals captured by
            // reference outlive it.
            box->accept();
        });
        if (error)
            dialogs.show_error(nullptr, QStringLiteral("Error"), message);
        else
            dialogs.show_info(nullptr, QStringLiteral("PDF"), message);
        EXPECT_EQ(format, Qt::PlainText) << error;
        EXPECT_EQ(shown, message) << error;
    }
}

TEST(QtDialogs, PromptGivesTheTypedTextOrNothingWhenCancelled) {
    QtDialogs dialogs;
    when_open([](QWidget* dialog) {
        dialog->findChild<QLineEdit*>()->setText(QStringLiteral("  Brood "));
        // Called by name because the pointer is a plain QWidget, while accept is a slot of
        // QDialog.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    EXPECT_EQ(dialogs.ask_text(nullptr, QStringLiteral("PDF"), QStringLiteral("Name :")),
              std::optional<QString>(QStringLiteral("  Brood ")));
    // Nothing is typed this time; rejecting must give no value rather than an empty string.
    when_open([](QWidget* dialog) { QMetaObject::invokeMethod(dialog, "reject"); });
    EXPECT_EQ(dialogs.ask_text(nullptr, QStringLiteral("PDF"), QStringLiteral("Name :")),
              std::nullopt);
}
