#pragma once

#include "sharing/pdf_file.h"
#include "texts/language.h"

#include <QString>

namespace panuvo {

// The error box text when a PDF cannot be written: the current language's
// sentence, then the path and the reason on lines of their own.
QString pdf_save_failed(Lang lang, const QString& path, const QString& reason);

// Why the write failed, in the current language for the common reasons (no
// such folder, no permission, a full disk, a file too large, a read-only
// disk, a name too long, a folder in the way); any other reason in the
// system's words.
QString failure_reason(Lang lang, const WriteFailure& failure);

// The reason a file could not be handed to the desktop when the desktop
// gives none: no application took it.
QString no_application_for(Lang lang, const QString& path);

} // namespace panuvo
