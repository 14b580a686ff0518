#include "ui/startup/program_icon.h"

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>

namespace panuvo {

namespace {

// Waits for the first paint of the window it watches, and lets the window
// be put on screen before the icon is read.
class IconAfterPaint : public QObject {
public:
    explicit IconAfterPaint(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                qApp, [] { QApplication::setWindowIcon(program_icon()); }, Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }
};

} // namespace

QIcon program_icon() {
    // The PNGs rendered from desktop/icons/panuvo.svg; drawing the SVG itself
    // would need Qt's SVG module, which the program does not otherwise use.
    // A window's icon is drawn in title bars and task switchers, up to 32 px
    // at twice the scale; docks and Wayland take the menu entry's icon. Qt
    // decodes each file as it is added, and the 128 and 256 px ones took a
    // fifth of the start-up of a 43-row window.
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/panuvo-%1.png").arg(size), QSize(size, size));
    return icon;
}

// The application's icon is every window's that has none of its own: the
// main window's, its secondary windows' and its boxes'.
void give_icon_after_first_paint(QWidget* first_window) {
    new IconAfterPaint(first_window);
}

} // namespace panuvo
