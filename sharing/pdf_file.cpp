#include "sharing/pdf_file.h"

#include "sharing/file_descriptor.h"
#include "sharing/in_place_write.h"
#include "sharing/new_file.h"

#include <QDir>
#include <QFileInfo>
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

// The folder that holds the file, open for the calls relative to it and for
// syncing it. A folder the user may write in but not list cannot be opened
// for reading, so not synced either: it is then opened as a path only.
struct Folder {
    FileDescriptor fd;
    bool syncable = false;
};

std::optional<Folder> open_folder(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    FileDescriptor fd(::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid())
        return Folder{std::move(fd), true};
    if (errno != EACCES)
        return std::nullopt;
    fd = FileDescriptor(::open(name.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid())
        return std::nullopt;
    return Folder{std::move(fd), false};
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

// The file a save replaces: a link is followed to its target, as an editor
// saving through a link would.
QString target_of(const QString& path) {
    const QFileInfo info(path);
    return info.isSymLink() ? info.symLinkTarget() : path;
}

// Where the folder takes no new file, a regular file that may be read and
// written is overwritten in place; anything else keeps the refusal `refused`.
std::optional<WriteFailure> write_in_place(const Folder& folder, const QByteArray& name,
                                           const QByteArray& bytes, int refused) {
    const FileDescriptor fd(::openat(folder.fd.get(), name.constData(), O_RDWR | O_CLOEXEC));
    struct stat info {};
    if (!fd.valid() || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_size > MAX_IN_PLACE_BYTES)
        return system_failure(refused, OldFile::kept);
    return overwrite_in_place(fd.get(), bytes);
}

// The whole new file beside the old one, renamed over it, the folder synced.
std::optional<WriteFailure> write_new_file(const Folder& folder, const QByteArray& name,
                                           const QByteArray& bytes,
                                           const std::optional<mode_t>& old_mode) {
    const OldFile before = old_mode ? OldFile::kept : OldFile::none;
    // Private until it has the old file's permissions.
    std::optional<NewFile> file = create_new_file(folder.fd.get(), old_mode ? 0600 : 0666);
    if (!file) {
        if (errno == EACCES && old_mode)
            return write_in_place(folder, name, bytes, errno);
        return failure_in(folder, errno, before);
    }
    if (!fill(*file, bytes) || (old_mode && ::fchmod(file->fd.get(), *old_mode) != 0)) {
        discard(*file, folder.fd.get());
        return failure_in(folder, errno, before);
    }
    if (!put_in_place(*file, folder.fd.get(), name))
        return failure_in(folder, errno, before);
    // The rename is on the disk only once the folder is.
    if (folder.syncable && ::fsync(folder.fd.get()) != 0)
        return system_failure(errno, old_mode ? OldFile::not_kept : OldFile::none);
    return std::nullopt;
}

} // namespace

std::optional<WriteFailure> write_pdf_file(const QString& path, const QByteArray& bytes) {
    const QFileInfo target(target_of(path));
    const std::optional<Folder> folder = open_folder(target.path());
    if (!folder)
        return system_failure(errno);
    const QByteArray name = QFile::encodeName(target.fileName());
    struct stat info {};
    std::optional<mode_t> old_mode;
    if (::fstatat(folder->fd.get(), name.constData(), &info, 0) == 0) {
        if (S_ISDIR(info.st_mode))
            return system_failure(EISDIR);
        old_mode = info.st_mode & 07777;
    } else if (errno != ENOENT) {
        return system_failure(errno);
    }
    return write_new_file(*folder, name, bytes, old_mode);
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
