#pragma once

#include <QString>
#include <QtGlobal>

namespace panuvo {

// What became of the file that a failed save was to replace.
enum class OldFile {
    none,     // there was no file of that name
    kept,     // it is as it was, byte for byte
    not_kept, // it is not: written over in place and not restored, or already replaced
};

// Why a file could not be written: the system's error number (errno), or 0
// where the failure has none (an error of the PDF library), and the
// system's own words for it.
struct WriteFailure {
    int error_number = 0;
    QString description;
    OldFile old_file = OldFile::none;
    // The folder was deleted while the program ran: the kernel then answers
    // a new file there with EPERM or ENOENT.
    bool folder_deleted = false;
};

// The failure of the system call that set `error_number`, in the system's
// words.
inline WriteFailure system_failure(int error_number, OldFile old_file = OldFile::none) {
    return {error_number, qt_error_string(error_number), old_file, false};
}

} // namespace panuvo
