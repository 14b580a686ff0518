#pragma once

#include "sharing/pdf_file.h"
#include "texts/language.h"

#include <QString>
#include <optional>

namespace panuvo {

// The boxes show a typed name as visible_text does: a control or format
// character (a direction override, an escape) as "<U+202E>", never raw.

// The error box text when a PDF cannot be written: the current language's
// sentence, then the path, the reason and what became of the name, on lines
// of their own: the old file kept, the old file not kept, or no file
// written under that name where there was none.
QString pdf_save_failed(Lang lang, const QString& path, const WriteFailure& failure);

// The confirmation of a saved PDF: the pdf_saved text, then the path.
QString pdf_saved(Lang lang, const QString& path);

// The box that ends a save of the PDF at `path`, after `failure` or none.
// It says one thing: saved; saved, with a last line that the system could
// not confirm the file on the disk; or not saved (an error box, see
// pdf_save_failed). Every line of the box is put together here.
struct SaveBox {
    bool error = false; // an error box, else the confirmation
    QString message;
};
SaveBox save_box(Lang lang, const QString& path, const std::optional<WriteFailure>& failure);

// The confirmation of printing, the same in every language.
QString opened_for_printing(const QString& path);

// The error box text when the desktop opened no viewer: the print_error
// text, a blank and the desktop's reason.
QString print_failed(Lang lang, const QString& reason);

// Why the write failed, in the current language for the common reasons (no
// such folder or no longer one, no permission, a full disk, a file too
// large, a read-only disk, a name too long, a folder in the way, an error of
// the disk, too many links) and for every name a save refuses; any other
// reason in the system's words.
QString failure_reason(Lang lang, const WriteFailure& failure);

// The reason a file could not be handed to the desktop when the desktop
// gives none: no application took it.
QString no_application_for(Lang lang, const QString& path);

} // namespace panuvo
