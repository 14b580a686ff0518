#include "sharing/working_folder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace panuvo {

namespace {

// The kernel names the working folder in /proc even after it was deleted,
// with this mark after the path it had.
constexpr QByteArrayView DELETED_MARK = " (deleted)";

QString path_kept_by_the_kernel() {
    char target[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/cwd", target, sizeof target);
    if (length <= 0)
        return QString();
    QByteArray path(target, length);
    if (path.endsWith(DELETED_MARK))
        path.chop(DELETED_MARK.size());
    return QFile::decodeName(path);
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
