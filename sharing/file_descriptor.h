#pragma once

#include <QByteArray>
#include <sys/types.h>

namespace panuvo {

// An open file descriptor that closes itself.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor();
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int release();

private:
    int fd_ = -1;
};

// Writes every byte of `bytes` at `offset`, through short writes and
// interruptions. Returns the bytes written before a failure, which left its
// errno; all of them on success.
qint64 write_all_at(int fd, const QByteArray& bytes, off_t offset);

// Reads `size` bytes from the start of the file; false on a failure (errno
// set) or when the file holds fewer bytes.
bool read_all(int fd, QByteArray& bytes, qint64 size);

} // namespace panuvo
