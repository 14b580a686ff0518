#pragma once

#include "texts/language.h"

#include <QLocale>

class QWidget;

namespace panuvo {

// The locale of an interface language: French of France for FR, and so on.
QLocale locale_of(Lang lang);

// Makes `lang` the language of the program's locale and of `window` with its
// widgets, where screen readers read the language of each text and of the
// application, so that a speech engine speaks them with a voice of that
// language. The program reads and writes numbers by its own rules, in any
// locale.
void use_interface_locale(QWidget* window, Lang lang);

} // namespace panuvo
