#include "support/file_size_limit.h"

#include <cstdlib>

namespace panuvo::testing {

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    if (sigaction(SIGXFSZ, &ignore, &previous_action_) != 0 ||
        getrlimit(RLIMIT_FSIZE, &previous_limit_) != 0)
        std::abort();
    rlimit limited = previous_limit_;
    limited.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &limited) != 0)
        std::abort();
}

// Only the soft limit was lowered, and any process may raise it back up to
// its hard limit.
FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_limit_);
    sigaction(SIGXFSZ, &previous_action_, nullptr);
}

} // namespace panuvo::testing
