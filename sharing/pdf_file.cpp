#include "sharing/pdf_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cerrno>
#include <unistd.h>

namespace panuvo {

namespace {

// Qt leaves errno as the failing system call set it; the caller clears it
// before the call, so 0 means that Qt itself refused (its own words then).
WriteFailure failure_of(int error_number, const QFileDevice& file) {
    if (error_number != 0)
        return {error_number, qt_error_string(error_number)};
    return {0, file.errorString()};
}

// Every byte written and on the disk: a short write is a failure, and some
// file systems (NFS, quotas) report a full disk only when the data reach it.
bool write_through(QFileDevice& file, const QByteArray& bytes) {
    return file.write(bytes) == bytes.size() && ::fsync(file.handle()) == 0;
}

} // namespace

std::optional<WriteFailure> write_pdf_file(const QString& path, const QByteArray& bytes) {
    if (QFileInfo(path).isDir())
        return WriteFailure{EISDIR, qt_error_string(EISDIR)};
    // QSaveFile writes into a temporary file beside the target and renames it
    // into place on commit. Unbuffered, so that each write reaches the system
    // and its error is seen: buffered, write() only fills Qt's buffer, and
    // commit() in Qt 6.4 then ignores the failure of the final flush and puts
    // the empty file in place of the old one.
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failure_of(errno, file);
    errno = 0;
    if (!write_through(file, bytes)) {
        const WriteFailure failure = failure_of(errno, file);
        file.cancelWriting(); // the temporary file goes, the old file stays
        return failure;
    }
    errno = 0;
    if (!file.commit())
        return failure_of(errno, file);
    return std::nullopt;
}

PrintFile create_print_file(const QString& dir) {
    QTemporaryFile file(QDir(dir).filePath(QStringLiteral("panuvo-XXXXXX.pdf")));
    file.setAutoRemove(false);
    errno = 0;
    if (!file.open())
        return {file.fileTemplate(), failure_of(errno, file)};
    return {file.fileName(), std::nullopt};
}

QString temporary_folder() {
    const QString named = qEnvironmentVariable("TMPDIR");
    return named.isEmpty() ? QStringLiteral("/tmp") : QDir::cleanPath(named);
}

} // namespace panuvo
