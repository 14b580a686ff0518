#pragma once

#include "sharing/file_descriptor.h"
#include "sharing/write_failure.h"

#include <QByteArray>
#include <optional>
#include <sys/types.h>

namespace panuvo {

// A new file in a folder, not yet under the name it is for: unnamed where
// the file system allows (O_TMPFILE), so that a kill leaves nothing behind,
// else under a temporary name.
struct NewFile {
    FileDescriptor fd;
    QByteArray temporary_name; // empty while the file has no name
};

// Creates the new file in the folder open as `dir`, with the permissions
// `mode` (less the umask). Nothing, with errno set, when the folder takes no
// new file.
std::optional<NewFile> create_new_file(int dir, mode_t mode);

// Writes `bytes` into the new file and puts it on the disk.
bool fill(const NewFile& file, const QByteArray& bytes);

// Renames the filled file to `name` in `dir`, in place of any file of that
// name. On failure (errno set) the file is gone and the old one untouched.
bool put_in_place(NewFile& file, int dir, const QByteArray& name);

// Removes a file that create_new_file made and that was not put in place.
void discard(NewFile& file, int dir);

} // namespace panuvo
