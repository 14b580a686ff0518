// The set-up scripts run by a user who is not root and has no sudo, on a
// machine where every package is missing: they name the command to run as
// root instead of failing on sudo.

#include "support/temp_dir.h"
#include "support/unprivileged.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace panuvo::testing {
namespace {

const QString SOURCE_DIR = QStringLiteral(PANUVO_SOURCE_DIR);

class SetupScripts : public ::testing::Test {
protected:
    // A PATH with the few tools the scripts need before they install
    // anything, a dpkg-query that finds no package, and no sudo.
    void SetUp() override {
        open_to_everyone(tools_.path());
        for (const char* tool : {"bash", "dirname", "grep", "id"})
            ASSERT_TRUE(QFile::link(find_tool(QString::fromLatin1(tool)),
                                    tools_.file(QString::fromLatin1(tool))))
                << tool;
        const QString query = tools_.write("dpkg-query", "#!/bin/sh\nexit 1\n");
        QFile::setPermissions(query, QFile::permissions(query) | QFileDevice::ExeOther);
        env_.insert(QStringLiteral("PATH"), tools_.path());
        env_.insert(QStringLiteral("DISPLAY"), QStringLiteral(":0"));
    }

    TempDir tools_;
    QProcessEnvironment env_;
};

TEST_F(SetupScripts, WithoutRootOrSudoNameTheCommandForRoot) {
    for (const char* script : {"scripts/run", "scripts/test", "scripts/install-deps"}) {
        SCOPED_TRACE(script);
        const ProcessResult result =
            run_unprivileged(SOURCE_DIR + u'/' + QString::fromLatin1(script), {}, env_);
        EXPECT_TRUE(result.finished);
        EXPECT_EQ(result.exit_code, 1) << result.output.toStdString();
        EXPECT_TRUE(result.output.contains(
            u"\n    apt-get update && apt-get install -y --no-install-recommends cmake g++ "))
            << result.output.toStdString();
        EXPECT_FALSE(result.output.contains(u"sudo")) << result.output.toStdString();
    }
}

} // namespace
} // namespace panuvo::testing
