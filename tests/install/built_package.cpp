/*
 * Runs cpack on the first call of built_package() and gives later callers the same result, and
 * runs further programs whose failure is recorded in the calling test.
 */
#include "install/built_package.h"

#include "install/installed_tree.h"

#include <QDir>
#include <gtest/gtest.h>

namespace panuvo::testing {

const BuiltPackage& built_package() {
    static const BuiltPackage built = [] {
        BuiltPackage p;
        p.build = run_process(QStringLiteral(PANUVO_CPACK),
                              {QStringLiteral("--config"),
                               BUILD_DIR + QStringLiteral("/CPackConfig.cmake"),
                               QStringLiteral("-B"), p.dir.path()});
        const QStringList debs = QDir(p.dir.path()).entryList({QStringLiteral("*.deb")});
        // With no .deb, or several, the path stays empty; the output kept in build can then tell
        // why.
        if (debs.size() == 1)
            p.deb = p.dir.filePath(debs.front());
        return p;
    }();
    return built;
}

QString run_ok(const QString& program, const QStringList& arguments) {
    const ProcessResult result = run_process(program, arguments);
    // An expectation, not an assertion, so the output is returned even after a failure.
    EXPECT_TRUE(result.finished && result.exit_code == 0)
        << program.toStdString() << ": " << result.output.toStdString();
    return result.output;
}

} // namespace panuvo::testing
