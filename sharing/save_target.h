#pragma once

#include "sharing/file_descriptor.h"
#include "sharing/write_failure.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <sys/stat.h>
#include <variant>

namespace panuvo {

// A folder open for the calls relative to it and for syncing it. A folder
// the user may write in but not list cannot be opened for reading, so not
// synced either: it is then open as a path only.
struct Folder {
    FileDescriptor fd;
    bool syncable = false;
};

// Where a save writes: the name in its folder, and the regular file found
// there, if any.
struct SaveTarget {
    Folder folder;
    QByteArray name;
    std::optional<struct stat> existing;
};

// The most links a name may lead through, as the kernel allows.
inline constexpr int MAX_LINKS = 40;

// Finds what a save of `path` replaces. A link at the name is followed,
// link after link, to its final target, which must be a regular file or no
// file at all (a new name); the target of a link that leads to no file is
// not created. A device, a FIFO, a socket or a folder at the name or at the
// end of its links is refused, and so is a link that the kernel's
// protected-symlinks rule would not follow (see may_follow_link): the links
// are read here with readlinkat, where the kernel's check does not apply.
// Every step is relative to a folder open as a descriptor and never follows
// a link by itself. The folders of the path are found by the kernel.
std::variant<SaveTarget, WriteFailure> find_save_target(const QString& path);

// Whether a link owned by `link_owner` in the folder `folder` may be
// followed by the user `user`: in a folder that is sticky and that every
// user may write in, only a link of the user's own or of the folder's owner.
bool may_follow_link(const struct stat& folder, uid_t link_owner, uid_t user);

// Opens the folder `relative` to the folder `dir` (AT_FDCWD: the working
// directory), whose path the kernel resolves.
std::optional<Folder> open_folder(int dir, const QByteArray& relative);

} // namespace panuvo
