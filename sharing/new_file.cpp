#include "sharing/new_file.h"

#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace panuvo {

namespace {

// Tries of a random temporary name before giving up: names are only taken
// by another file of the same pattern.
constexpr int NAME_TRIES = 100;

// ".panuvo-" and six random letters or digits: hidden, and short whatever the
// length of the final name.
QByteArray random_name() {
    static constexpr char LETTERS[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name(".panuvo-");
    for (int i = 0; i < 6; ++i)
        name += LETTERS[QRandomGenerator::system()->bounded(int(sizeof(LETTERS) - 1))];
    return name + ".tmp";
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

} // namespace panuvo
