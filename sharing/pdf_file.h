#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace panuvo {

// Why a file could not be written: the system's error number (errno), or 0
// where the failure has none (an error of the PDF library), and the
// system's own words for it.
struct WriteFailure {
    int error_number = 0;
    QString description;
};

// Writes `bytes` as the file `path`, replacing a file of that name only
// once the new one is complete and on the disk; a failed write leaves the
// old file as it was and no partial file. Only where the folder takes no new
// file but the file itself may be written is it overwritten in place, and
// then a failed write leaves it incomplete. Returns the failure, nothing on
// success.
std::optional<WriteFailure> write_pdf_file(const QString& path, const QByteArray& bytes);

// A new empty file for printing in the folder `dir`, which closing does not
// remove: panuvo-XXXXXX.pdf with a random part, created only where no file
// of that name exists, readable by its owner only. `path` is the file's, or
// the name pattern's when the file could not be created.
struct PrintFile {
    QString path;
    std::optional<WriteFailure> failure;
};
PrintFile create_print_file(const QString& dir);

// The system's folder for temporary files: the one TMPDIR names, or /tmp.
// Unlike QDir::tempPath(), a TMPDIR that names no folder is kept, so that
// printing says so instead of writing into the working directory.
QString temporary_folder();

} // namespace panuvo
