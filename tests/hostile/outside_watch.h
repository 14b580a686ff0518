#pragma once

#include <QString>

namespace panuvo::testing {

// Tells whether any process opened or read one file since the watch began.
class OpenWatch {
public:
    explicit OpenWatch(const QString& path);
    ~OpenWatch();
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;
    bool was_opened() const;

private:
    int fd_ = -1;
};

// A TCP port on the loopback address that records whether anyone connected.
class LoopbackListener {
public:
    LoopbackListener();
    ~LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;
    int port() const { return port_; }
    bool was_contacted() const;

private:
    int fd_ = -1;
    int port_ = 0;
};

} // namespace panuvo::testing
