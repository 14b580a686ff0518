// Loaded with LD_PRELOAD: renameat fails with EIO ("error"), or stops the
// process with SIGSTOP before it renames ("stop"), as FAILING_RENAME says,
// so that a test can kill a save between naming its temporary file and
// renaming it. Without FAILING_RENAME, renameat is the system's.
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

extern "C" int renameat(int old_dir, const char* old_name, int new_dir, const char* new_name) {
    const char* kind = std::getenv("FAILING_RENAME");
    if (kind && std::strcmp(kind, "error") == 0) {
        errno = EIO;
        return -1;
    }
    if (kind && std::strcmp(kind, "stop") == 0)
        ::raise(SIGSTOP);
    using Renameat = int (*)(int, const char*, int, const char*);
    static const auto real = reinterpret_cast<Renameat>(::dlsym(RTLD_NEXT, "renameat"));
    return real(old_dir, old_name, new_dir, new_name);
}
