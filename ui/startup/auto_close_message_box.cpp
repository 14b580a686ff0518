#include "ui/startup/auto_close_message_box.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace panuvo {

namespace {

constexpr QSize NOTICE_SIZE{300, 100};
constexpr int WRAP_WIDTH = 250;     // px
constexpr int LABEL_PADDING_Y = 20; // px above and below the message

void add_message(QWidget* top, const QString& message) {
    auto* layout = new QVBoxLayout(top);
    layout->setContentsMargins(0, LABEL_PADDING_Y, 0, LABEL_PADDING_Y);
    auto* label = new QLabel(message, top);
    label->setObjectName(QStringLiteral("notice_message"));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setFixedWidth(WRAP_WIDTH);
    layout->addWidget(label, 0, Qt::AlignHCenter | Qt::AlignTop);
}

} // namespace

AutoCloseMessageBox::AutoCloseMessageBox(QWidget* owner, const QString& title,
                                         const QString& message, int duration) {
    // A parented window is transient for its parent.
    top = new NoticeWindow(owner, Qt::Dialog);
    top->setObjectName(QStringLiteral("notice"));
    top->setWindowTitle(title);
    top->setFixedSize(NOTICE_SIZE);
    const QScreen* screen =
        owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    top->move(centred_position(screen->size(), top->size()));
    top->setWindowModality(Qt::ApplicationModal);
    add_message(top, message);
    top->show();
    // The timer belongs to the window: once the window is gone, it never fires.
    QTimer::singleShot(duration, top, [window = top] { delete window.data(); });
}

void AutoCloseMessageBox::close() {
    delete top.data();
}

} // namespace panuvo
