#include "data/data_file.h"

#include "data/message_text.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace panuvo {

namespace {

ReadError failed(const char* what, const QString& path, const QString& reason) {
    return ReadError{QString::fromLatin1(what) + path + QStringLiteral(": ") + reason};
}

// Opens `path` for reading into `file`. QFile reports every refused open as
// an OpenError, so the file is opened here and the system's own error tells
// a missing file and a lack of permission from the other failures. It is opened without
// waiting: a FIFO put in place of the file would wait for a writer.
Result<void> open_for_reading(QFile& file, const QString& path) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT)
            return ReadError{QStringLiteral("File not found at ") + path};
        if (error == EACCES || error == EPERM)
            return ReadError{QStringLiteral("Permission denied")};
        return failed("Cannot open ", path, qt_error_string(error));
    }
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return failed("Cannot open ", path, file.errorString());
    }
    return {};
}

// Reads `file` to its end into `bytes`, at most `limit` bytes, in a buffer
// sized at first for `expected` bytes (the file's size when it was opened).
// Tells whether it got to the end. Qt's read returns the bytes it got before
// a failed read as if the file ended there, so each read is followed by the
// next until one gives no bytes, the end, or fails at once. Qt's loop rather
// than one of our own: the C library checks a read into a buffer of known
// size only where it cannot prove the size right, and the program then
// calls the unchecked read.
bool read_to_end(QFile& file, qint64 limit, qint64 expected, QByteArray& bytes) {
    bytes.resize(std::min(std::max(expected + 1, qint64(4096)), limit));
    qint64 filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled == limit)
                break;
            bytes.resize(std::min(2 * filled, limit));
        }
        const qint64 got = file.read(bytes.data() + filled, bytes.size() - filled);
        if (got < 0)
            return false;
        if (got == 0)
            break;
        filled += got;
    }
    bytes.resize(filled);
    return true;
}

// The bytes of the file at `path`. The checks are made on the file opened,
// whatever was at the path before: a regular file, not a device that never
// ends, within the size limit.
Result<QByteArray> read_regular_file(const QString& path) {
    QFile file;
    if (const Result<void> opened = open_for_reading(file, path); !opened.ok())
        return opened.failure();
    struct stat status {};
    if (::fstat(file.handle(), &status) != 0)
        return failed("Cannot read ", path, qt_error_string(errno));
    if (!S_ISREG(status.st_mode))
        return ReadError{QStringLiteral("Not a regular file: ") + path};
    if (status.st_size > MAX_DATA_FILE_BYTES)
        return ReadError{QStringLiteral("File too large (%1 bytes, at most %2): %3")
                             .arg(qint64(status.st_size))
                             .arg(MAX_DATA_FILE_BYTES)
                             .arg(path)};
    // One byte more than the limit tells a file that grew since.
    QByteArray bytes;
    if (!read_to_end(file, MAX_DATA_FILE_BYTES + 1, qint64(status.st_size), bytes))
        return failed("Cannot read ", path, file.errorString());
    if (bytes.size() > MAX_DATA_FILE_BYTES)
        return ReadError{QStringLiteral("File too large: ") + path};
    return bytes;
}

} // namespace

QString data_file_path(const QString& dir, const QString& name) {
    return QDir::cleanPath(QDir(dir).absoluteFilePath(name));
}

Result<XmlDocument> read_data_file(const QString& dir, const QString& name) {
    const QString path = data_file_path(dir, name);
    const Result<QByteArray> bytes = read_regular_file(path);
    if (!bytes.ok())
        return bytes.failure();
    Result<XmlDocument> root = parse_xml_document(bytes.value());
    if (!root.ok())
        return ReadError{QStringLiteral("Parse error: ") + visible_text(root.error())};
    return root;
}

} // namespace panuvo
