#include "data/data_file.h"

#include "data/message_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace panuvo {

namespace {

ReadError cannot_open(const QString& path, const QString& reason) {
    return ReadError{QStringLiteral("Cannot open ") + path + QStringLiteral(": ") + reason};
}

// Opens `path` for reading into `file`. QFile reports every refused open as
// an OpenError, so the file is opened here and the system's own error tells
// a lack of permission from the other failures.
std::optional<ReadError> open_for_reading(QFile& file, const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == EACCES || error == EPERM)
            return ReadError{QStringLiteral("Permission denied")};
        return cannot_open(path, qt_error_string(error));
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return cannot_open(path, file.errorString());
    }
    return std::nullopt;
}

} // namespace

QString data_file_path(const QString& dir, const QString& name) {
    return QDir::cleanPath(QDir(dir).absoluteFilePath(name));
}

Result<XmlDocument> read_data_file(const QString& dir, const QString& name) {
    const QString path = data_file_path(dir, name);
    const QFileInfo info(path);
    if (!info.exists())
        return ReadError{QStringLiteral("File not found at ") + path};
    // Opening a FIFO would wait for a writer and a device may never end:
    // only a regular file is read.
    if (!info.isFile())
        return ReadError{QStringLiteral("Not a regular file: ") + path};
    if (info.size() > MAX_DATA_FILE_BYTES)
        return ReadError{QStringLiteral("File too large (%1 bytes, at most %2): %3")
                             .arg(info.size())
                             .arg(MAX_DATA_FILE_BYTES)
                             .arg(path)};
    QFile file;
    if (std::optional<ReadError> refused = open_for_reading(file, path))
        return *refused;
    const QByteArray bytes = file.read(MAX_DATA_FILE_BYTES + 1);
    if (file.error() != QFileDevice::NoError)
        return ReadError{QStringLiteral("Cannot read ") + path + QStringLiteral(": ") +
                         file.errorString()};
    if (bytes.size() > MAX_DATA_FILE_BYTES)
        return ReadError{QStringLiteral("File too large: ") + path};
    Result<XmlDocument> root = parse_xml_document(bytes);
    if (!root.ok())
        return ReadError{QStringLiteral("Parse error: ") + visible_text(root.error())};
    return root;
}

} // namespace panuvo
