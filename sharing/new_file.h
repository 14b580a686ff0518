#pragma once

#include "sharing/file_descriptor.h"
#include "sharing/write_failure.h"

#include <QByteArray>
#include <optional>
#include <sys/types.h>

namespace panuvo {

// A new file in a folder, not yet under the name it is for. It is unnamed
// where the file system allows (O_TMPFILE), so that a kill while it is
// written leaves nothing behind; it gets a temporary name only just before
// the rename, or from the start where unnamed files are not supported. The
// temporary name, .panuvo-<pid>-XXXXXX.tmp, carries the id of the process
// that owns it: a kill between naming and renaming leaves that file, and the
// next save in the folder removes it (see remove_leftovers).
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
// name. On failure (errno set) the file and its temporary name are gone and
// the old file untouched.
bool put_in_place(NewFile& file, int dir, const QByteArray& name);

// Removes a file that create_new_file made and that was not put in place.
void discard(NewFile& file, int dir);

// Removes from the folder `dir` the temporary files of saves whose process
// is gone: only names of the pattern above, only regular files of the
// user's own, never through a link. A file whose process id is alive stays,
// even when the id now belongs to another program. Nothing is said of a
// file that cannot be removed: it only takes room.
void remove_leftovers(int dir);

// Whether `name` is a temporary name of the pattern above; its process id
// in `pid` when it is.
bool is_temporary_name(const QByteArray& name, pid_t* pid = nullptr);

} // namespace panuvo
