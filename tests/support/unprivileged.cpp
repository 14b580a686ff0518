/*
 * Lets tests run a program without root's power to bypass file modes, by going through setpriv
 * when the tests themselves run as root.
 */
#include "support/unprivileged.h"

#include <QFile>
#include <unistd.h>

namespace panuvo::testing {

ProcessResult run_unprivileged(const QString& program, const QStringList& arguments,
                               const QProcessEnvironment& env, const QString& dir) {
    if (geteuid() != 0)
        return run_process(program, arguments, env, dir);
    // The "--" ends setpriv's own options, so the program's arguments reach it untouched.
    QStringList command{QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                        QStringLiteral("--clear-groups"), QStringLiteral("--"), program};
    command << arguments;
    return run_process(QStringLiteral("setpriv"), command, env, dir);
}

void open_to_everyone(const QString& path) {
    // Adds to the present permissions, so the owner's access stays as it was.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ReadOther |
                                    QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                    QFileDevice::ExeGroup);
}

} // namespace panuvo::testing
