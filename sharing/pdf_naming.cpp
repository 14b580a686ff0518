#include "sharing/pdf_naming.h"

#include <QDir>

namespace panuvo {

PdfTarget pdf_target(const QString& typed, const WorkingFolder& working_folder) {
    PdfTarget target;
    target.file_name = typed;
    if (!typed.endsWith(u".pdf", Qt::CaseInsensitive))
        target.file_name += QStringLiteral(".pdf");
    // filePath joins without cleaning the name and returns an absolute name
    // unchanged.
    target.path = QDir(working_folder.path).filePath(target.file_name);
    target.write_path =
        working_folder.deleted ? QDir(QStringLiteral(".")).filePath(target.file_name) : target.path;
    target.title = QString(target.file_name).remove(QStringLiteral(".pdf"), Qt::CaseSensitive);
    return target;
}

} // namespace panuvo
