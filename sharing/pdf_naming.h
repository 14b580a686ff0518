#pragma once

#include "sharing/working_folder.h"

#include <QString>

namespace panuvo {

// Where a PDF saved under a typed name goes, and the title its page carries.
struct PdfTarget {
    QString file_name; // the typed name, with ".pdf" appended unless it ends so in any case
    QString path;      // file_name in the working folder; an absolute name as it is
    QString title;     // file_name with every lower-case ".pdf" removed
    // What the write opens: `path`, except in a working folder deleted since,
    // where it is file_name relative to the folder the program is in. The
    // write then reaches that folder and fails saying it is gone, instead of
    // going into a folder made since at the path it had.
    QString write_path;
};

// The typed name is taken exactly as typed, blanks and folder parts included:
// "Brood" gives "Brood.pdf" titled "Brood", "Brood.PDF" stays as it is and is
// also the title, "sub/menu" goes into the subfolder "sub" with the title
// "sub/menu".
PdfTarget pdf_target(const QString& typed, const WorkingFolder& working_folder);

} // namespace panuvo
