// Loaded with LD_PRELOAD into a program under test, it makes the disk under
// one file fail as a bad sector does: the first PANUVO_GOOD_BYTES bytes of
// the file named by PANUVO_FAULTY_FILE read as they are, and every read
// past them fails with EIO. Other files read as always.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

namespace {

using ReadFunction = ssize_t (*)(int, void*, size_t);

ReadFunction real_read() {
    static const auto real = reinterpret_cast<ReadFunction>(dlsym(RTLD_NEXT, "read"));
    return real;
}

bool is_faulty_file(int fd) {
    const char* faulty = std::getenv("PANUVO_FAULTY_FILE");
    if (!faulty)
        return false;
    char target[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = readlink(link.c_str(), target, sizeof target);
    return length > 0 && std::size_t(length) == std::strlen(faulty) &&
           std::memcmp(target, faulty, std::size_t(length)) == 0;
}

ssize_t faulty_read(int fd, void* buffer, size_t count) {
    if (!is_faulty_file(fd))
        return real_read()(fd, buffer, count);
    const char* good_text = std::getenv("PANUVO_GOOD_BYTES");
    const off_t good = good_text ? off_t(std::atoll(good_text)) : 0;
    const off_t at = lseek(fd, 0, SEEK_CUR);
    if (at < 0 || at >= good) {
        errno = EIO;
        return -1;
    }
    return real_read()(fd, buffer, std::min(count, size_t(good - at)));
}

} // namespace

extern "C" ssize_t read(int fd, void* buffer, size_t count) {
    return faulty_read(fd, buffer, count);
}

// The fortified read of a buffer whose size the compiler knows.
extern "C" ssize_t __read_chk(int fd, void* buffer, size_t count, size_t) {
    return faulty_read(fd, buffer, count);
}
