#pragma once

#include "sharing/write_failure.h"

#include <QByteArray>
#include <optional>

namespace panuvo {

// The largest old file that is overwritten in place: its bytes are kept in
// memory until the new ones are on the disk. A larger file is left alone.
inline constexpr qint64 MAX_IN_PLACE_BYTES = 64 * 1024 * 1024;

// Overwrites the regular file open for reading and writing as `fd` with
// `bytes`, for a folder that takes no new file. Before any old byte is
// touched, the old bytes are read into memory and the room for the new size
// reserved (posix_fallocate), so that a full disk, a quota or a file-size
// limit refuses the write while the file is whole. Then the new bytes are
// written, the file cut to their length and synced. Should anything fail
// after all (an I/O error), the old bytes are written back, those the cut
// took away included, and the old file counts as kept once it reads as it
// did, even where the disk fails that sync too.
//
// There is no second name to rename from: a kill or a power cut in the
// middle of the write leaves the file part new, part old, and nothing can
// make that safe. Returns the failure, nothing on success.
std::optional<WriteFailure> overwrite_in_place(int fd, const QByteArray& bytes);

} // namespace panuvo
