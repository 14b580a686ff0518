#include "ui/platform/qt_desktop.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QList>
#include <QProcess>
#include <QTimer>

namespace panuvo {

namespace {

const QString OPENER = QStringLiteral("xdg-open");

// Drops the user's input to every window of the program while it waits for
// the desktop, as a modal box would block it: a click or a key meanwhile
// would act on the sheet being handed over, or land in the box that reports
// how it went. The window manager's close request waits too.
class InputPause : public QObject {
public:
    InputPause() {
        QCoreApplication::instance()->installEventFilter(this);
        QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    }
    ~InputPause() override { QGuiApplication::restoreOverrideCursor(); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Close:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
            return true;
        default:
            return event->isInputEvent();
        }
    }
};

// Openers still running when the wait is over. One may be waiting for the
// viewer it started (xdg-open does so outside the big desktops): destroying
// its QProcess would kill it, so each is kept until it ends by itself, also
// past the end of the program.
QList<QProcess*>& running_openers() {
    static auto* openers = new QList<QProcess*>;
    return *openers;
}

void keep_until_finished(QProcess* opener) {
    running_openers().append(opener);
    QObject::connect(opener, &QProcess::finished, opener, [opener] {
        running_openers().removeOne(opener);
        opener->deleteLater();
    });
}

std::optional<HandOverFailure> outcome(const QProcess& opener) {
    if (opener.error() == QProcess::FailedToStart)
        return HandOverFailure{HandOverFailure::Kind::not_started};
    if (opener.exitStatus() == QProcess::CrashExit)
        return HandOverFailure{HandOverFailure::Kind::crashed};
    if (opener.exitCode() != 0)
        return HandOverFailure{HandOverFailure::Kind::exit_status, opener.exitCode()};
    return std::nullopt;
}

} // namespace

std::optional<HandOverFailure> QtDesktop::open_file(const QString& path) {
    return hand_over(path);
}

std::optional<HandOverFailure> QtDesktop::open_url(const QByteArray& encoded_url) {
    // Percent-encoded, so plain ASCII: the opener gets the bytes as they are.
    return hand_over(QString::fromLatin1(encoded_url));
}

std::optional<HandOverFailure> QtDesktop::hand_over(const QString& argument) {
    auto* opener = new QProcess;
    opener->setProgram(OPENER);
    opener->setArguments({argument});
    // What the opener and the application it starts print goes where the
    // program's own output would; they read nothing of the program's.
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->setStandardInputFile(QProcess::nullDevice());

    QEventLoop loop;
    QObject::connect(opener, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(opener, &QProcess::errorOccurred, &loop,
                     [&loop](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart)
                             loop.quit();
                     });
    QTimer::singleShot(wait_, &loop, &QEventLoop::quit);
    opener->start();
    if (opener->state() != QProcess::NotRunning) {
        const InputPause pause;
        loop.exec();
    }
    if (opener->state() != QProcess::NotRunning) {
        keep_until_finished(opener);
        return std::nullopt;
    }
    const std::optional<HandOverFailure> failure = outcome(*opener);
    delete opener;
    return failure;
}

} // namespace panuvo
