#include "sharing/file_descriptor.h"

#include <QFile>

#include <cerrno>
#include <unistd.h>

namespace panuvo {

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0)
        ::close(fd_);
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = other.release();
    }
    return *this;
}

int FileDescriptor::release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

qint64 write_all_at(int fd, const QByteArray& bytes, off_t offset) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pwrite(fd, bytes.constData() + done, std::size_t(bytes.size() - done), offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO; // no progress and no error: never loop forever
            return done;
        }
        done += n;
    }
    return done;
}

bool read_all(int fd, QByteArray& bytes, qint64 size) {
    // Qt's reading loop rather than one of our own: the C library would
    // check a read into a buffer of known size only where it cannot prove
    // the size right, and then the program calls the unchecked read.
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle) ||
        !file.seek(0))
        return false;
    errno = 0;
    bytes = file.read(size);
    if (bytes.size() == size)
        return true;
    if (errno == 0)
        errno = EIO; // the file got shorter meanwhile
    return false;
}

} // namespace panuvo
