#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace panuvo::testing {

// A temporary folder that removes itself, with a helper to put files in it.
class TempDir {
public:
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }
    // Writes `content` (UTF-8) to `name` and returns the file's path.
    QString write(const QString& name, const QByteArray& content) const;

private:
    QTemporaryDir dir_;
};

} // namespace panuvo::testing
