#include "sharing/pdf_file.h"

#include "sharing/file_descriptor.h"
#include "sharing/in_place_write.h"
#include "sharing/new_file.h"
#include "sharing/save_target.h"

#include <QDir>
#include <QTemporaryFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace panuvo {

namespace {

// Qt leaves errno as the failing system call set it; the caller clears it
// before the call, so 0 means that Qt itself refused (its own words then).
WriteFailure failure_of(int error_number, const QFileDevice& file) {
    if (error_number != 0)
        return system_failure(error_number);
    return {0, file.errorString()};
}

// A folder deleted while the program ran (its working folder, say) has no
// links left.
bool deleted(const Folder& folder) {
    struct stat info {};
    return ::fstat(folder.fd.get(), &info) == 0 && info.st_nlink == 0;
}

WriteFailure failure_in(const Folder& folder, int error_number, OldFile old_file) {
    WriteFailure failure = system_failure(error_number, old_file);
    failure.folder_deleted = deleted(folder);
    return failure;
}

bool same_file(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Where the folder takes no new file, the regular file found is overwritten
// in place, if it may be read and written; anything else keeps the refusal
// `refused`. The name is opened again without following a link, and must
// still be that file: a FIFO put there meanwhile is neither waited for nor
// written.
std::optional<WriteFailure> write_in_place(const SaveTarget& target, const QByteArray& bytes,
                                           int refused) {
    const FileDescriptor fd(::openat(target.folder.fd.get(), target.name.constData(),
                                     O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid() && errno == ENOENT)
        return system_failure(refused, OldFile::none);
    struct stat info {};
    if (!fd.valid() || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        !same_file(info, *target.existing) || info.st_size > MAX_IN_PLACE_BYTES)
        return system_failure(refused, OldFile::kept);
    return overwrite_in_place(fd.get(), bytes);
}

// The group's rights where the new file could not get the old file's group:
// no more than everyone else has, as the old group's members are not the
// new one's.
mode_t without_group_rights(mode_t mode) {
    return (mode & ~mode_t(070)) | (mode & 070 & ((mode & 07) << 3));
}

// Gives the new file the old one's owner and group, where the user may (as
// root over another user's file, or a group the user belongs to), and its
// permissions, never its set-user-id, set-group-id or sticky bit.
bool take_over(int fd, const struct stat& old) {
    struct stat now {};
    if (::fstat(fd, &now) != 0)
        return false;
    mode_t mode = old.st_mode & 0777;
    if (now.st_uid != old.st_uid || now.st_gid != old.st_gid) {
        if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, uid_t(-1), old.st_gid) != 0)
            mode = without_group_rights(mode);
    }
    return ::fchmod(fd, mode) == 0;
}

// The whole new file beside the old one, renamed over it, the folder synced.
std::optional<WriteFailure> write_new_file(const SaveTarget& target, const QByteArray& bytes) {
    const Folder& folder = target.folder;
    const OldFile before = target.existing ? OldFile::kept : OldFile::none;
    // Private until it has the old file's owner and permissions.
    std::optional<NewFile> file = create_new_file(folder.fd.get(), target.existing ? 0600 : 0666);
    if (!file) {
        if (errno == EACCES && target.existing)
            return write_in_place(target, bytes, errno);
        return failure_in(folder, errno, before);
    }
    if (!fill(*file, bytes) || (target.existing && !take_over(file->fd.get(), *target.existing))) {
        discard(*file, folder.fd.get());
        return failure_in(folder, errno, before);
    }
    if (!put_in_place(*file, folder.fd.get(), target.name))
        return failure_in(folder, errno, before);
    // The rename is on the disk only once the folder is; the name holds the
    // new file either way.
    if (folder.syncable && ::fsync(folder.fd.get()) != 0) {
        WriteFailure failure = system_failure(errno);
        failure.saved_unconfirmed = true;
        return failure;
    }
    return std::nullopt;
}

} // namespace

std::optional<WriteFailure> write_pdf_file(const QString& path, const QByteArray& bytes) {
    std::variant<SaveTarget, WriteFailure> found = find_save_target(path);
    if (const WriteFailure* failure = std::get_if<WriteFailure>(&found))
        return *failure;
    const SaveTarget& target = std::get<SaveTarget>(found);
    remove_leftovers(target.folder.fd.get());
    return write_new_file(target, bytes);
}

PrintFile create_print_file(const QString& dir) {
    QTemporaryFile file(QDir(dir).filePath(QStringLiteral("panuvo-XXXXXX.pdf")));
    file.setAutoRemove(false);
    errno = 0;
    if (!file.open())
        return {file.fileTemplate(), failure_of(errno, file)};
    return {file.fileName(), std::nullopt};
}

QString temporary_folder() {
    const QString named = qEnvironmentVariable("TMPDIR");
    return named.isEmpty() ? QStringLiteral("/tmp") : QDir::cleanPath(named);
}

} // namespace panuvo
