#pragma once

#include <QString>
#include <QtGlobal>

namespace panuvo {

// What became of the file that a failed save was to replace.
enum class OldFile {
    none,     // there was no file of that name, and none was left there
    kept,     // it is as it was, byte for byte
    not_kept, // it is not: written over in place and not restored
};

// Why a save left a name alone before writing anything, where no error
// number says it.
enum class Refusal {
    none,
    not_a_file,    // a device, a FIFO or a socket at the name or at the end of its links
    dangling_link, // a link that leads to no file
    foreign_link,  // a link that another user put in a folder every user may write in
};

// Why a file could not be written: the system's error number (errno), or 0
// where the failure has none (an error of the PDF library, a refusal), and
// the system's own words for it.
struct WriteFailure {
    int error_number = 0;
    QString description;
    OldFile old_file = OldFile::none;
    // The folder was deleted while the program ran: the kernel then answers
    // a new file there with EPERM or ENOENT.
    bool folder_deleted = false;
    Refusal refusal = Refusal::none;
    // The name holds the complete new file, but the sync of its folder
    // failed: the system did not confirm that the rename is on the disk.
    bool saved_unconfirmed = false;
};

// The failure of the system call that set `error_number`, in the system's
// words.
inline WriteFailure system_failure(int error_number, OldFile old_file = OldFile::none) {
    return {error_number, qt_error_string(error_number), old_file, false, Refusal::none, false};
}

} // namespace panuvo
