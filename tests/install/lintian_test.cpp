// lintian, the checker Debian runs on its own packages, on the package cpack
// builds: policy, the copyright and changelog, the manual page, the menu
// entry and the metainfo, the hardening of the program, file modes.

#include "install/built_package.h"
#include "support/process.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace panuvo::testing {
namespace {

// The program reads its data files from the directory of its real
// executable, so the two share /usr/lib/panuvo/ with a link in /usr/bin;
// lintian's experimental check expects executables on the PATH itself.
const QSet<QString> TAGS_ON_PURPOSE{QStringLiteral("executable-in-usr-lib")};

// The tags of lintian's report ("W: panuvo: tag-name [where]"), by line.
QStringList tag_lines(const QString& report) {
    static const QRegularExpression tag(QStringLiteral("^[A-Z]: [^:]+: (\\S+)"));
    QStringList lines;
    for (const QString& line : report.split(u'\n')) {
        const QRegularExpressionMatch match = tag.match(line);
        if (match.hasMatch() && !TAGS_ON_PURPOSE.contains(match.captured(1)))
            lines << line;
    }
    return lines;
}

TEST(Lintian, FindsNothingInThePackageButTheTagsOnPurpose) {
    const QString lintian = find_tool(QStringLiteral("lintian"));
    ASSERT_FALSE(lintian.isEmpty());
    ASSERT_FALSE(built_package().deb.isEmpty()) << built_package().build.output.toStdString();
    // Every level: errors, warnings, and the informational, pedantic and
    // experimental tags.
    const ProcessResult report =
        run_process(lintian, {QStringLiteral("--display-info"), QStringLiteral("--pedantic"),
                              QStringLiteral("--display-experimental"), built_package().deb});
    ASSERT_TRUE(report.finished) << report.output.toStdString();
    EXPECT_EQ(report.exit_code, 0) << report.output.toStdString();
    EXPECT_EQ(tag_lines(report.output).join(u'\n').toStdString(), "");
}

} // namespace
} // namespace panuvo::testing
