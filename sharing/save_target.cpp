#include "sharing/save_target.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <unistd.h>

namespace panuvo {

namespace {

WriteFailure refused(Refusal why, int error_number = 0) {
    WriteFailure failure;
    failure.error_number = error_number;
    failure.refusal = why;
    failure.description = error_number != 0 ? qt_error_string(error_number) : QString();
    return failure;
}

// A link's target split into its folder part (empty for none) and its last
// name; a target that ends in a folder ("dir/", "..", "/") has no name.
struct LinkTarget {
    QByteArray folder;
    QByteArray name;
};

LinkTarget split(const QByteArray& target) {
    const qsizetype slash = target.lastIndexOf('/');
    if (slash < 0)
        return {{}, target};
    return {slash == 0 ? QByteArray("/") : target.left(slash), target.mid(slash + 1)};
}

bool names_a_folder(const QByteArray& name) {
    return name.isEmpty() || name == "." || name == "..";
}

// Reads the link into a buffer whose size the compiler knows, through a
// length it cannot bound, so that the C library checks the call
// (__readlinkat_chk, which stops the program for a length past the
// buffer); with a length it can prove right it would call the unchecked
// readlinkat, which the hardening of the program allows nowhere. Nothing,
// errno set, on failure or for a target of `length` bytes or more.
[[gnu::noipa]] std::optional<QByteArray> read_link_of(int dir, const char* name,
                                                      std::size_t length) {
    char buffer[PATH_MAX];
    const ssize_t size = ::readlinkat(dir, name, buffer, length);
    if (size < 0)
        return std::nullopt;
    if (std::size_t(size) >= length) {
        errno = ENAMETOOLONG;
        return std::nullopt;
    }
    return QByteArray(buffer, size);
}

std::optional<QByteArray> read_link(int dir, const QByteArray& name) {
    return read_link_of(dir, name.constData(), PATH_MAX);
}

// One step along a link: the folder and name its target names. A failure
// when the rule forbids the link or its folder cannot be opened.
std::optional<WriteFailure> follow(SaveTarget& at, const struct stat& link) {
    struct stat folder {};
    if (::fstat(at.folder.fd.get(), &folder) != 0)
        return system_failure(errno);
    if (!may_follow_link(folder, link.st_uid, ::geteuid()))
        return refused(Refusal::foreign_link);
    const std::optional<QByteArray> target = read_link(at.folder.fd.get(), at.name);
    if (!target)
        return system_failure(errno);
    const LinkTarget parts = split(*target);
    if (names_a_folder(parts.name))
        return system_failure(EISDIR);
    if (!parts.folder.isEmpty()) {
        std::optional<Folder> next = open_folder(at.folder.fd.get(), parts.folder);
        if (!next)
            return errno == ENOENT ? refused(Refusal::dangling_link, ENOENT)
                                   : system_failure(errno);
        at.folder = std::move(*next);
    }
    at.name = parts.name;
    return std::nullopt;
}

} // namespace

bool may_follow_link(const struct stat& folder, uid_t link_owner, uid_t user) {
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !shared || link_owner == user || link_owner == folder.st_uid;
}

std::optional<Folder> open_folder(int dir, const QByteArray& relative) {
    FileDescriptor fd(::openat(dir, relative.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid())
        return Folder{std::move(fd), true};
    if (errno != EACCES)
        return std::nullopt;
    fd = FileDescriptor(::openat(dir, relative.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid())
        return std::nullopt;
    return Folder{std::move(fd), false};
}

std::variant<SaveTarget, WriteFailure> find_save_target(const QString& path) {
    const QByteArray encoded = QFile::encodeName(path);
    const LinkTarget start = split(encoded);
    std::optional<Folder> folder =
        open_folder(AT_FDCWD, start.folder.isEmpty() ? "." : start.folder);
    if (!folder)
        return system_failure(errno);
    if (names_a_folder(start.name))
        return system_failure(EISDIR);
    SaveTarget at{std::move(*folder), start.name, std::nullopt};
    for (int links = 0;; ++links) {
        struct stat info {};
        if (::fstatat(at.folder.fd.get(), at.name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT)
                return system_failure(errno);
            if (links > 0)
                return refused(Refusal::dangling_link, ENOENT);
            return at; // a new name
        }
        if (S_ISREG(info.st_mode)) {
            at.existing = info;
            return at;
        }
        if (S_ISDIR(info.st_mode))
            return system_failure(EISDIR);
        if (!S_ISLNK(info.st_mode))
            return refused(Refusal::not_a_file);
        if (links == MAX_LINKS)
            return system_failure(ELOOP);
        if (std::optional<WriteFailure> failure = follow(at, info))
            return *failure;
    }
}

} // namespace panuvo
