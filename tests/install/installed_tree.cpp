/*
 * Runs cmake's install step on the build directory and records where the files land, so that tests
 * can look them up. Both trees are function-local statics: each installs on its first use and is
 * then shared by the whole test program.
 */
#include "install/installed_tree.h"

#include <QDir>

namespace panuvo::testing {

InstalledTree::InstalledTree(const QString& prefix_name, bool destdir) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (destdir) {
        prefix_ = prefix_name;
        // Joined as text, because QTemporaryDir::filePath() takes no absolute name.
        root_ = dir_.path() + prefix_name;
        env.insert(QStringLiteral("DESTDIR"), dir_.path());
    } else {
        prefix_ = dir_.filePath(prefix_name);
        root_ = prefix_;
    }
    install_ = run_process(
        QStringLiteral(PANUVO_CMAKE),
        {QStringLiteral("--install"), BUILD_DIR, QStringLiteral("--prefix"), prefix_}, env);
}

QString InstalledTree::path(const QString& relative) const {
    return QDir(root_).filePath(relative);
}

const InstalledTree& user_tree() {
    static const InstalledTree tree(QStringLiteral("my apps $HOME 100%"), false);
    return tree;
}

const InstalledTree& staged_tree() {
    static const InstalledTree tree(QStringLiteral("/usr"), true);
    return tree;
}

} // namespace panuvo::testing
