#include "ui/platform/interface_locale.h"

#include <QWidget>

namespace panuvo {

QLocale locale_of(Lang lang) {
    return QLocale(code_of(lang).toLower());
}

// The windows built later take the default; the ones there take the
// window's, which reaches every widget in them.
void use_interface_locale(QWidget* window, Lang lang) {
    const QLocale locale = locale_of(lang);
    QLocale::setDefault(locale);
    window->setLocale(locale);
}

} // namespace panuvo
