#include "ui/qt_desktop.h"

#include <QDesktopServices>
#include <QUrl>

namespace panuvo {

std::optional<QString> QtDesktop::open_file(const QString& path) {
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return std::nullopt;
    // Qt only says that the hand-over failed, not why.
    return QString();
}

void QtDesktop::open_url(const QByteArray& encoded_url) {
    // StrictMode keeps the percent-encoded bytes exactly as they are.
    QDesktopServices::openUrl(QUrl::fromEncoded(encoded_url, QUrl::StrictMode));
}

} // namespace panuvo
