/*
 * Puts files in the temporary folder, replacing earlier content; a failed open or short write ends
 * the process through qFatal.
 */
#include "support/temp_dir.h"

#include <QFile>

namespace panuvo::testing {

QString TempDir::write(const QString& name, const QByteArray& content) const {
    const QString path = file(name);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(content) != content.size())
        qFatal("cannot write test file %s", qPrintable(path));
    return path;
}

} // namespace panuvo::testing
