// The installed menu entry: what a desktop shows and runs.

#include "install/desktop_entry.h"
#include "install/installed_tree.h"
#include "support/process.h"
#include "texts/language.h"

#include <QFileInfo>
#include <QSet>
#include <gtest/gtest.h>

namespace panuvo::testing {
namespace {

const QString ENTRY = QStringLiteral("share/applications/org.panuvo.Panuvo.desktop");

class MenuEntry : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(user_tree().ok()) << user_tree().install().output.toStdString();
        ASSERT_TRUE(staged_tree().ok()) << staged_tree().install().output.toStdString();
        system_ = read_desktop_entry(staged_tree().path(ENTRY));
        user_ = read_desktop_entry(user_tree().path(ENTRY));
    }

    QHash<QString, QString> system_;
    QHash<QString, QString> user_;
};

TEST_F(MenuEntry, LaunchesThePanuvoOnThePathUnderUsr) {
    const std::pair<const char*, const char*> expected[] = {
        {"Type", "Application"},
        {"Name", "Panuvo"},
        {"Exec", "panuvo"},
        {"Icon", "panuvo"},
        {"Terminal", "false"},
        {"Categories", "Utility;Calculator;"},
        // The class of the program's windows on X11, named after its
        // executable, by which docks match them to this entry.
        {"StartupWMClass", "panuvo"},
    };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(system_.value(QString::fromLatin1(key)).toStdString(), value) << key;
}

// Outside /usr the link's bin/ may not be on the session's PATH.
TEST_F(MenuEntry, LaunchesTheLinkByItsFullPathUnderAnotherPrefix) {
    const QString program = exec_program(user_.value(QStringLiteral("Exec")));
    EXPECT_EQ(program, user_tree().prefix() + QStringLiteral("/bin/panuvo"));
    EXPECT_TRUE(QFileInfo(program).isExecutable());
}

TEST_F(MenuEntry, CommentAndGenericNameInEveryLanguage) {
    for (const char* key : {"Comment", "GenericName"}) {
        QSet<QString> texts;
        for (const Lang lang : LANGUAGES) {
            const QString localized =
                QString::fromLatin1(key) + u'[' + code_of(lang).toLower() + u']';
            EXPECT_FALSE(system_.value(localized).isEmpty()) << localized.toStdString();
            texts.insert(system_.value(localized));
        }
        // A text left in another language would make two of them equal.
        EXPECT_EQ(texts.size(), qsizetype(LANGUAGE_COUNT)) << key;
        EXPECT_EQ(system_.value(QString::fromLatin1(key)),
                  system_.value(QString::fromLatin1(key) + QStringLiteral("[en]")));
    }
}

TEST_F(MenuEntry, PassesDesktopFileValidate) {
    const QString validate = find_tool(QStringLiteral("desktop-file-validate"));
    ASSERT_FALSE(validate.isEmpty());
    for (const InstalledTree* tree : {&user_tree(), &staged_tree()}) {
        const ProcessResult result = run_process(validate, {tree->path(ENTRY)});
        EXPECT_TRUE(result.finished && result.exit_code == 0) << result.output.toStdString();
        EXPECT_EQ(result.output.trimmed().toStdString(), "");
    }
}

} // namespace
} // namespace panuvo::testing
