#include "sharing/pdf_naming.h"

#include <QDir>

namespace panuvo {

PdfTarget pdf_target(const QString& typed, const QString& working_dir) {
    PdfTarget target;
    target.file_name = typed;
    if (!typed.endsWith(u".pdf", Qt::CaseInsensitive))
        target.file_name += QStringLiteral(".pdf");
    // filePath joins without cleaning the name and returns an absolute name
    // unchanged.
    target.path = QDir(working_dir).filePath(target.file_name);
    target.title = QString(target.file_name).remove(QStringLiteral(".pdf"), Qt::CaseSensitive);
    return target;
}

} // namespace panuvo
