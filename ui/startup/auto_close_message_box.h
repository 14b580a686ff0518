#pragma once

#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

namespace panuvo {

// Where a window of `window` size stands when centred on a screen of
// `screen` size; each half is rounded down.
inline QPoint centred_position(QSize screen, QSize window) {
    return {screen.width() / 2 - window.width() / 2, screen.height() / 2 - window.height() / 2};
}

// The window of a timed notice. Screen readers hear it as an alert with its
// title and its message, where a plain window would be a mere "filler".
class NoticeWindow : public QWidget {
public:
    using QWidget::QWidget;
};

// A small modal notice without buttons that closes itself after `duration`
// milliseconds. Constructing it shows it; the window is owned by `owner`,
// the main window.
class AutoCloseMessageBox {
public:
    AutoCloseMessageBox(QWidget* owner, const QString& title, const QString& message,
                        int duration = 3000);
    // Destroys the notice's window, which releases its modal hold.
    void close();

    // The notice's window while it exists.
    QPointer<QWidget> top;
};

} // namespace panuvo
