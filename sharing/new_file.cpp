#include "sharing/new_file.h"

#include <QList>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace panuvo {

namespace {

// Tries of a random temporary name before giving up: names are only taken
// by another file of the same pattern.
constexpr int NAME_TRIES = 100;

constexpr char LETTERS[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int RANDOM_LETTERS = 6;
constexpr char PREFIX[] = ".panuvo-";
constexpr char SUFFIX[] = ".tmp";

// ".panuvo-", the process id, "-", six random letters or digits and ".tmp":
// hidden, and short whatever the length of the final name.
QByteArray random_name() {
    QByteArray name = PREFIX + QByteArray::number(qint64(::getpid())) + '-';
    for (int i = 0; i < RANDOM_LETTERS; ++i)
        name += LETTERS[QRandomGenerator::system()->bounded(int(sizeof(LETTERS) - 1))];
    return name + SUFFIX;
}

// Gives `action` fresh random names until one is not taken.
template <class Action> std::optional<QByteArray> with_free_name(Action action) {
    for (int i = 0; i < NAME_TRIES; ++i) {
        QByteArray name = random_name();
        if (action(name))
            return name;
        if (errno != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}

// An unnamed file gets a name through its entry in /proc, which needs no
// privilege (linkat with AT_EMPTY_PATH would).
bool proc_available() {
    return ::access("/proc/self/fd", X_OK) == 0;
}

std::optional<NewFile> create_named(int dir, mode_t mode) {
    int fd = -1;
    const std::optional<QByteArray> name = with_free_name([&](const QByteArray& candidate) {
        fd = ::openat(dir, candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        return fd >= 0;
    });
    if (!name)
        return std::nullopt;
    return NewFile{FileDescriptor(fd), *name};
}

bool is_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// A process that no longer exists; one of another user answers EPERM and
// is alive.
bool process_gone(pid_t pid) {
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

bool is_leftover(int dir, const QByteArray& name) {
    pid_t pid = 0;
    if (!is_temporary_name(name, &pid) || pid == ::getpid() || !process_gone(pid))
        return false;
    struct stat info {};
    return ::fstatat(dir, name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
}

// The names in the folder, read through a descriptor of its own, which
// closedir closes.
QList<QByteArray> names_in(int dir) {
    QList<QByteArray> names;
    const int fd = ::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return names;
    DIR* listing = ::fdopendir(fd);
    if (!listing) {
        ::close(fd);
        return names;
    }
    while (const dirent* entry = ::readdir(listing))
        names.append(QByteArray(entry->d_name));
    ::closedir(listing);
    return names;
}

} // namespace

std::optional<NewFile> create_new_file(int dir, mode_t mode) {
    if (proc_available()) {
        const int fd = ::openat(dir, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        if (fd >= 0)
            return NewFile{FileDescriptor(fd), {}};
        // A file system or kernel without unnamed files.
        if (errno != EOPNOTSUPP && errno != EISDIR)
            return std::nullopt;
    }
    return create_named(dir, mode);
}

bool fill(const NewFile& file, const QByteArray& bytes) {
    // Some file systems (NFS, quotas) report a full disk only when the data
    // reach it.
    return write_all_at(file.fd.get(), bytes, 0) == bytes.size() && ::fsync(file.fd.get()) == 0;
}

bool put_in_place(NewFile& file, int dir, const QByteArray& name) {
    if (file.temporary_name.isEmpty()) {
        // A link cannot replace a file, so the unnamed file gets a
        // temporary name first, which the rename then takes away.
        const QByteArray proc_path = "/proc/self/fd/" + QByteArray::number(file.fd.get());
        const std::optional<QByteArray> temporary =
            with_free_name([&](const QByteArray& candidate) {
                return ::linkat(AT_FDCWD, proc_path.constData(), dir, candidate.constData(),
                                AT_SYMLINK_FOLLOW) == 0;
            });
        if (!temporary)
            return false;
        file.temporary_name = *temporary;
    }
    if (::renameat(dir, file.temporary_name.constData(), dir, name.constData()) != 0) {
        discard(file, dir);
        return false;
    }
    file.temporary_name.clear();
    return true;
}

void discard(NewFile& file, int dir) {
    const int error_number = errno; // the failure being reported
    if (!file.temporary_name.isEmpty())
        ::unlinkat(dir, file.temporary_name.constData(), 0);
    file.temporary_name.clear();
    file.fd = FileDescriptor();
    errno = error_number;
}

bool is_temporary_name(const QByteArray& name, pid_t* pid) {
    const qsizetype prefix = qsizetype(sizeof(PREFIX) - 1);
    const qsizetype suffix = qsizetype(sizeof(SUFFIX) - 1);
    if (!name.startsWith(PREFIX) || !name.endsWith(SUFFIX))
        return false;
    const QByteArray middle = name.sliced(prefix, name.size() - prefix - suffix);
    const qsizetype dash = middle.size() - RANDOM_LETTERS - 1;
    if (dash < 1 || middle[dash] != '-' ||
        !std::all_of(middle.cbegin() + dash + 1, middle.cend(), is_letter))
        return false;
    const QByteArray digits = middle.first(dash);
    if (!std::all_of(digits.cbegin(), digits.cend(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    bool ok = false;
    const qint64 number = digits.toLongLong(&ok);
    if (!ok || number <= 0 || number > std::numeric_limits<pid_t>::max())
        return false;
    if (pid)
        *pid = pid_t(number);
    return true;
}

void remove_leftovers(int dir) {
    const int error_number = errno;
    for (const QByteArray& name : names_in(dir))
        if (is_leftover(dir, name))
            ::unlinkat(dir, name.constData(), 0);
    errno = error_number;
}

} // namespace panuvo
