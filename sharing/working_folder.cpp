#include "sharing/working_folder.h"

#include <QDir>
#include <QFile>
#include <sys/stat.h>

namespace panuvo {

namespace {

// The kernel names the working folder in /proc even after it was deleted,
// with this mark after the path it had. Read through Qt: the C library's
// checked readlink is called only where it cannot prove the size right.
QString path_kept_by_the_kernel() {
    const QString deleted_mark = QStringLiteral(" (deleted)");
    QString path = QFile::symLinkTarget(QStringLiteral("/proc/self/cwd"));
    if (path.endsWith(deleted_mark))
        path.chop(deleted_mark.size());
    return path;
}

} // namespace

WorkingFolder working_folder() {
    struct stat info {};
    WorkingFolder folder;
    folder.deleted = ::stat(".", &info) == 0 && info.st_nlink == 0;
    folder.path = QDir::currentPath();
    if (folder.path.isEmpty())
        folder.path = path_kept_by_the_kernel();
    return folder;
}

} // namespace panuvo
