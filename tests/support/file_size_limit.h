#pragma once

#include <csignal>
#include <sys/resource.h>

namespace panuvo::testing {

// While it lives, no write of this process or of the processes it starts
// may make a file larger than `bytes`: the write fails with EFBIG, as on a
// disk that is full (SIGXFSZ, which would end the process, is ignored). A
// write that crosses the limit writes up to it. Keep it short: every file
// the test writes meanwhile is limited too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit(); // the soft limit and the signal's handling as before
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_limit_{};
    struct sigaction previous_action_ {};
};

} // namespace panuvo::testing
