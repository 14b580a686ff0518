#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace panuvo::testing {

struct ProcessResult {
    bool finished = false; // started and ended by itself, without crashing
    int exit_code = -1;
    QString output; // standard output and error, merged
};

// Runs `program` to its end, in `dir` when one is given.
ProcessResult run_process(const QString& program, const QStringList& arguments,
                          const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
                          const QString& dir = {});

// The full path of `name` on the PATH, or empty when it is not installed.
QString find_tool(const QString& name);

} // namespace panuvo::testing
