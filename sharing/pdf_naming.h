#pragma once

#include <QString>

namespace panuvo {

// Where a PDF saved under a typed name goes, and the title its page carries.
struct PdfTarget {
    QString file_name; // the typed name, with ".pdf" appended unless it ends so in any case
    QString path;      // file_name in the working directory; an absolute name as it is
    QString title;     // file_name with every lower-case ".pdf" removed
};

// The typed name is taken exactly as typed, blanks and folder parts included:
// "Brood" gives "Brood.pdf" titled "Brood", "Brood.PDF" stays as it is and is
// also the title, "sub/menu" goes into the subfolder "sub" with the title
// "sub/menu".
PdfTarget pdf_target(const QString& typed, const QString& working_dir);

} // namespace panuvo
