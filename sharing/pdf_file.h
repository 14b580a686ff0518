#pragma once

#include "sharing/write_failure.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace panuvo {

// Writes `bytes` as the file `path`. The new file is written and synced
// beside the old one, renamed over it and the folder synced: the name holds
// the whole old file or the whole new one, even after a power cut, and a
// failed write leaves the old file as it was and no partial file. The new
// file gets the old one's owner and group where the user may give them, and
// its permissions less the set-user-id, set-group-id and sticky bits.
//
// A link at `path` is followed to its final target, which is replaced only
// when it is a regular file; anything else at the name or at the target is
// refused and left as it is (see find_save_target).
//
// Only where the folder takes no new file but the file itself may be read
// and written is it overwritten in place (see overwrite_in_place): the room
// is reserved first and the old bytes kept in memory, so a full disk or a
// failed write gives the old file back. Returns the failure, and what became
// of the old file; nothing on success. A failure with saved_unconfirmed set
// is a save whose folder the disk failed to sync: the name holds the new
// file.
std::optional<WriteFailure> write_pdf_file(const QString& path, const QByteArray& bytes);

// A new empty file for printing in the folder `dir`, which closing does not
// remove: panuvo-XXXXXX.pdf with a random part, created only where no file
// of that name exists, readable by its owner only. `path` is the file's, or
// the name pattern's when the file could not be created.
struct PrintFile {
    QString path;
    std::optional<WriteFailure> failure;
};
PrintFile create_print_file(const QString& dir);

// The system's folder for temporary files: the one TMPDIR names, or /tmp.
// Unlike QDir::tempPath(), a TMPDIR that names no folder is kept, so that
// printing says so instead of writing into the working directory.
QString temporary_folder();

} // namespace panuvo
