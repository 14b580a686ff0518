#pragma once

#include "support/process.h"

#include <QString>
#include <QTemporaryDir>

namespace panuvo::testing {

inline const QString BUILD_DIR = QStringLiteral(PANUVO_BUILD_DIR);
inline const QString APP_DIR = QStringLiteral("lib/panuvo");

// This build's install rules run once into a fresh folder, kept until the
// test program ends.
class InstalledTree {
public:
    // Installs under `prefix_name` in the folder, or, when `destdir` is set,
    // to the absolute `prefix_name` staged under the folder with DESTDIR.
    InstalledTree(const QString& prefix_name, bool destdir);

    const ProcessResult& install() const { return install_; }
    bool ok() const { return install_.finished && install_.exit_code == 0; }
    // The prefix the rules were given.
    QString prefix() const { return prefix_; }
    // Where a file under the prefix is on disk.
    QString path(const QString& relative) const;

private:
    QTemporaryDir dir_;
    QString prefix_;
    QString root_;
    ProcessResult install_;
};

// Installed under a prefix of the user's choosing, with blanks and shell
// marks in its name.
const InstalledTree& user_tree();
// Staged under /usr, as the Debian package installs it.
const InstalledTree& staged_tree();

} // namespace panuvo::testing
