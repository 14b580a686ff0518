#pragma once

#include "support/process.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace panuvo::testing {

// Runs `program` as a user without privileges, for tests of what file modes
// refuse: root reads and writes every file whatever its mode. As root the
// program runs as the user nobody (group nogroup, no other groups) through
// setpriv; any other user runs it as itself. The program and every file it
// touches must be reachable by that user (see `open_to_everyone`).
ProcessResult
run_unprivileged(const QString& program, const QStringList& arguments,
                 const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
                 const QString& dir = {});

// Lets every user enter and list the folder `path` (a QTemporaryDir is
// private to its owner).
void open_to_everyone(const QString& path);

} // namespace panuvo::testing
