#include "sharing/in_place_write.h"

#include "sharing/file_descriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace panuvo {

namespace {

// How far the new bytes got into the file.
struct Progress {
    qint64 written = 0; // bytes written from the start
    bool cut = false;   // the file was cut to the new length
};

bool set_size(int fd, qint64 size) {
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return false;
    return info.st_size == size || ::ftruncate(fd, size) == 0;
}

// Writes back what the new bytes overwrote: every old byte once the file was
// cut, else only the part written, so that a file-size limit that stopped
// the new bytes does not stop the old ones. True when the file holds the old
// bytes again. It is synced too, but a sync that fails again does not make
// the old bytes any less there: the file reads as it did.
bool restore(int fd, const QByteArray& old, const Progress& progress) {
    const qint64 changed = progress.cut ? old.size() : std::min(progress.written, old.size());
    const bool back =
        write_all_at(fd, old.first(changed), 0) == changed && set_size(fd, old.size());
    ::fsync(fd);
    return back;
}

// The failure of the step that set errno, after the old bytes went back.
WriteFailure undone(int fd, const QByteArray& old, const Progress& progress) {
    const int error_number = errno;
    const bool kept = restore(fd, old, progress);
    return system_failure(error_number, kept ? OldFile::kept : OldFile::not_kept);
}

// Reserves the room for `size` bytes, the holes of a sparse old file
// included. posix_fallocate returns its error instead of setting errno; a
// failed one may have grown the file, which is cut back.
bool reserve(int fd, qint64 size, qint64 old_size) {
    if (size == 0)
        return true; // posix_fallocate refuses an empty range
    const int error_number = ::posix_fallocate(fd, 0, size);
    if (error_number == 0)
        return true;
    set_size(fd, old_size);
    errno = error_number;
    return false;
}

} // namespace

std::optional<WriteFailure> overwrite_in_place(int fd, const QByteArray& bytes) {
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return system_failure(errno, OldFile::kept);
    QByteArray old;
    if (!read_all(fd, old, info.st_size))
        return system_failure(errno, OldFile::kept);
    if (!reserve(fd, bytes.size(), old.size()))
        return system_failure(errno, OldFile::kept);

    Progress progress;
    progress.written = write_all_at(fd, bytes, 0);
    if (progress.written != bytes.size())
        return undone(fd, old, progress);
    if (bytes.size() < old.size()) {
        if (::ftruncate(fd, bytes.size()) != 0)
            return undone(fd, old, progress);
        progress.cut = true;
    }
    if (::fsync(fd) != 0)
        return undone(fd, old, progress);
    return std::nullopt;
}

} // namespace panuvo
