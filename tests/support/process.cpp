/*
 * Runs external tools for the tests and waits for them, collecting exit state and merged output in
 * one ProcessResult.
 */
#include "support/process.h"

#include <QProcess>
#include <QStandardPaths>

namespace panuvo::testing {

ProcessResult run_process(const QString& program, const QStringList& arguments,
                          const QProcessEnvironment& env, const QString& dir) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(env);
    if (!dir.isEmpty())
        process.setWorkingDirectory(dir);
    process.start(program, arguments);
    // Installing and packaging take seconds; the bound only keeps a hung
    // tool from blocking the test run.
    const bool ended = process.waitForFinished(120'000);
    ProcessResult result;
    // The wait also fails when the program could not start, so `ended` covers that as well as the
    // time limit; exitStatus then rules out a crash.
    result.finished = ended && process.exitStatus() == QProcess::NormalExit;
    result.exit_code = process.exitCode();
    result.output = QString::fromLocal8Bit(process.readAll());
    // Keeps the output received so far and adds the reason, for the test's failure message.
    if (!ended)
        result.output += QStringLiteral("\n(did not end: ") + process.errorString() + u')';
    return result;
}

QString find_tool(const QString& name) {
    return QStandardPaths::findExecutable(name);
}

} // namespace panuvo::testing
