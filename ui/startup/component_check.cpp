#include "ui/startup/component_check.h"

#include "ui/startup/auto_close_message_box.h"

#include <QCoreApplication>
#include <hpdf.h>

namespace panuvo {

QStringList REQUIRED_LIBRARIES() {
    return {QStringLiteral("Qt ") + QString::fromLatin1(qVersion()),
            QStringLiteral("libharu ") + QString::fromLatin1(HPDF_GetVersion())};
}

namespace {

// Both components are linked into the program; what can be checked is that
// each answers with its version.
bool available(const QString& name) {
    return !name.section(u' ', 1).isEmpty();
}

bool main_window_open(const QPointer<QWidget>& root) {
    return root && root->isVisible();
}

} // namespace

bool check_and_install_libraries(QWidget* root, int notice_ms) {
    const QPointer<QWidget> main_window(root);
    for (const QString& name : REQUIRED_LIBRARIES()) {
        if (!available(name))
            continue;
        AutoCloseMessageBox notice(root, QStringLiteral("Info"),
                                   QStringLiteral("Panuvo - ") + name + QStringLiteral(" found"),
                                   notice_ms);
        QCoreApplication::processEvents();
        // A notice closed through the window manager is only hidden.
        while (notice.top && notice.top->isVisible() && main_window_open(main_window))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        notice.close();
        if (!main_window_open(main_window))
            return false;
    }
    return true;
}

} // namespace panuvo
