// Loaded with LD_PRELOAD: the first fsync of a regular file in the folder
// that FAILING_FSYNC_FOLDER names ("file"), every fsync of such a file
// ("every_file"), or the first of that folder itself ("folder"), as
// FAILING_FSYNC says, fails with EIO, as on a disk that fails to write.
// Every other fsync is the system's.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool failed_once = false;

// The folder of the open file `fd`, or the folder itself: an unnamed file
// reads "/folder/#123 (deleted)".
std::string place_of(int fd, bool is_folder) {
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    char target[4096];
    const ssize_t size = ::readlink(link.c_str(), target, sizeof target - 1);
    if (size < 0)
        return {};
    std::string path(target, std::size_t(size));
    return is_folder ? path : path.substr(0, path.rfind('/'));
}

bool should_fail(int fd) {
    const char* kind = std::getenv("FAILING_FSYNC");
    const char* folder = std::getenv("FAILING_FSYNC_FOLDER");
    struct stat info {};
    if (!kind || !folder || ::fstat(fd, &info) != 0)
        return false;
    if (failed_once && std::strcmp(kind, "every_file") != 0)
        return false;
    const bool wants_folder = std::strcmp(kind, "folder") == 0;
    if (wants_folder ? !S_ISDIR(info.st_mode) : !S_ISREG(info.st_mode))
        return false;
    return place_of(fd, wants_folder) == folder;
}

} // namespace

extern "C" int fsync(int fd) {
    if (should_fail(fd)) {
        failed_once = true;
        errno = EIO;
        return -1;
    }
    using Fsync = int (*)(int);
    static const auto real = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    return real(fd);
}
