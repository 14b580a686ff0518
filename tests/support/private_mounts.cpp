#include "support/private_mounts.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

namespace panuvo::testing {

namespace {

bool write_file(const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    return ::close(fd) == 0 && written;
}

QString failed(const char* what) {
    return QString::fromLatin1(what) + QStringLiteral(": ") +
           QString::fromLocal8Bit(std::strerror(errno));
}

// The user's own ids are the only ones mapped: files stay the user's, and
// no other user exists inside. The group map may be written only once the
// process has given up changing its supplementary groups.
std::optional<QString> enter_user_namespace() {
    const std::string uid = std::to_string(::geteuid());
    const std::string gid = std::to_string(::getegid());
    if (::unshare(CLONE_NEWUSER) != 0)
        return failed("cannot enter a user namespace (a process of one thread, "
                      "user.max_user_namespaces above 0, "
                      "kernel.unprivileged_userns_clone=1 on Debian's kernels)");
    if (!write_file("/proc/self/uid_map", uid + ' ' + uid + " 1\n") ||
        !write_file("/proc/self/setgroups", "deny\n") ||
        !write_file("/proc/self/gid_map", gid + ' ' + gid + " 1\n"))
        return failed("cannot map the user's ids in its user namespace");
    return std::nullopt;
}

} // namespace

std::optional<QString> enter_private_mounts() {
    static bool entered = false;
    if (entered)
        return std::nullopt;
    if (::geteuid() != 0)
        if (const std::optional<QString> failure = enter_user_namespace())
            return failure;
    if (::unshare(CLONE_NEWNS) != 0)
        return failed("cannot enter a mount namespace");
    // The copy of the machine's mounts shares none of their mount events:
    // what is mounted here stays here.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return failed("cannot make the mounts private");
    entered = true;
    return std::nullopt;
}

} // namespace panuvo::testing
