/*
 * Shows a test whether something outside a document was touched: a file, through an inotify watch,
 * or the network, through a listening loopback socket. Both watches start in their constructors,
 * so they must exist before the code under test runs. The queries don't wait, and they use up what
 * they find.
 */
#include "outside_watch.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstring>

namespace panuvo::testing {

namespace {

[[noreturn]] void fail_setup(const char* what) {
    qFatal("cannot set up %s: %s", what, std::strerror(errno));
}

} // namespace

OpenWatch::OpenWatch(const QString& path) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ < 0 || inotify_add_watch(fd_, path.toLocal8Bit().constData(), IN_OPEN | IN_ACCESS) < 0)
        fail_setup("inotify");
}

OpenWatch::~OpenWatch() {
    close(fd_);
}

bool OpenWatch::was_opened() const {
    std::array<char, 4096> events{};
    // With no event queued the non-blocking read returns -1, which gives false.
    return read(fd_, events.data(), events.size()) > 0;
}

LoopbackListener::LoopbackListener() : fd_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The zeroed port lets the kernel pick a free one, and getsockname writes it back into the
    // address.
    if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(fd_, 8) != 0 || getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length))
        fail_setup("a loopback listener");
    port_ = ntohs(address.sin_port);
}

LoopbackListener::~LoopbackListener() {
    close(fd_);
}

bool LoopbackListener::was_contacted() const {
    // The kernel completes a connection before it is accepted, so a parser
    // that tried to fetch anything has left one waiting here.
    const int peer = accept(fd_, nullptr, nullptr);
    if (peer >= 0)
        close(peer);
    return peer >= 0;
}

} // namespace panuvo::testing
