#pragma once

#include "support/process.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace panuvo::testing {

// The Debian package that cpack builds from this build's install rules, once
// per test program, into a folder kept until the program ends.
struct BuiltPackage {
    QTemporaryDir dir;
    ProcessResult build;
    QString deb; // empty when cpack wrote no single .deb
};

const BuiltPackage& built_package();

// The output of a program that must end with status 0 (a failed expectation
// otherwise).
QString run_ok(const QString& program, const QStringList& arguments);

} // namespace panuvo::testing
