#include "share/pdf_file.h"

#include <QSaveFile>

namespace panuvo {

std::optional<QString> write_pdf_file(const QString& path, const QByteArray& bytes) {
    // QSaveFile writes into a temporary file beside the target and renames it
    // into place on commit; a failure anywhere removes the temporary file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size())
        return file.errorString(); // the uncommitted temporary file goes with `file`
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace panuvo
