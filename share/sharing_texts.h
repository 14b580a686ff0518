#pragma once

#include "texts/language.h"

#include <QString>

namespace panuvo {

// The error box text when a PDF cannot be written: the current language's
// sentence, then the path and the system's reason on lines of their own.
QString pdf_save_failed(Lang lang, const QString& path, const QString& reason);

} // namespace panuvo
