// The real program as a process: what the kernel and the environment do to
// it (a file-size limit, a disk that fails a sync, a working folder deleted
// under it, a platform Qt lacks) and what it shows the user then.
#include "program_on_a_display.h"
#include "support/file_checks.h"
#include "support/pattern.h"
#include "support/process.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFileInfo>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <utility>

namespace panuvo::testing {
namespace {

const QString SAVE_FAILED = QStringLiteral("Le PDF n'a pas pu être enregistré :\n");
const QString ERROR_TITLE = QStringLiteral("Erreur");

class SavingInTheProgram : public ::testing::Test {
protected:
    // Fills the sheet, presses PDF and names the file: the box titled
    // `title` that follows, or nothing, with the step that failed in
    // `failed_step`.
    std::optional<QString> save_as(const QString& name, const QString& title = ERROR_TITLE) {
        const std::pair<const char*, std::function<bool()>> steps[] = {
            {"the main window", [&] { return program.main_window_shown(); }},
            {"filling the amounts", [&] { return program.fill_amounts(QStringLiteral("250")); }},
            {"pressing PDF", [&] { return program.press(QStringLiteral("PDF")); }},
            {"the prompt", [&] { return program.answer_prompt(QStringLiteral("PDF"), name); }},
        };
        for (const auto& [step, done] : steps)
            if (!done()) {
                failed_step = step;
                return std::nullopt;
            }
        failed_step = "the box";
        return program.box_message(title);
    }
    std::string stopped_at() { return "stopped at " + failed_step + ": " + program.failure(); }
    std::string failed_step;
    TempDir dir;
    ProgramOnADisplay program;
};

// Under `ulimit -f 1` a write past 1 KiB raises SIGXFSZ, which ends a
// process that does not ignore it. The program ignores it: the write fails
// with EFBIG, and the box says why. The sheet of 250 g in every row makes a
// PDF of several KiB.
TEST_F(SavingInTheProgram, FileSizeLimitGivesTheBoxNotTheSignal) {
    program.start(dir.path(), {}, [] {
        const rlimit one_block{1024, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &one_block);
        ::signal(SIGXFSZ, SIG_DFL); // as a shell leaves it
    });
    const std::optional<QString> box = save_as(QStringLiteral("Brood"));
    ASSERT_TRUE(box) << stopped_at();
    EXPECT_EQ(*box, SAVE_FAILED + dir.file("Brood.pdf") +
                        "\nLe fichier est trop volumineux pour être écrit ici."
                        "\nAucun fichier n'a été écrit sous ce nom.");
    EXPECT_TRUE(program.running()) << program.failure();
    EXPECT_TRUE(entries(dir.path()).isEmpty());
}

// The disk fails the sync of the new file (EIO, by a library loaded before
// the C library): the box says so, and the old file keeps every byte.
TEST_F(SavingInTheProgram, FailingSyncGivesTheBoxAndKeepsTheOldFile) {
    const QByteArray old = pattern(3000, 'o');
    const QString path = dir.write(QStringLiteral("Brood.pdf"), old);
    QProcessEnvironment env;
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(FAILING_FSYNC_LIBRARY));
    env.insert(QStringLiteral("FAILING_FSYNC"), QStringLiteral("file"));
    env.insert(QStringLiteral("FAILING_FSYNC_FOLDER"), QFileInfo(dir.path()).canonicalFilePath());
    // The sanitizer's runtime need not come first: the library only
    // replaces fsync.
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               qEnvironmentVariable("ASAN_OPTIONS") + QStringLiteral(":verify_asan_link_order=0"));
    program.start(dir.path(), env);
    const std::optional<QString> box = save_as(QStringLiteral("Brood"));
    ASSERT_TRUE(box) << stopped_at();
    EXPECT_EQ(*box, SAVE_FAILED + path +
                        "\nLe disque a signalé une erreur d'écriture."
                        "\nL'ancien fichier est resté inchangé.");
    EXPECT_TRUE(contents(path) == old);
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("Brood.pdf")});
}

// The disk fails the sync of the folder after the rename: the name holds
// the new PDF, so the box confirms it and says that the system could not
// confirm it on the disk.
TEST_F(SavingInTheProgram, FailingFolderSyncConfirmsTheSaveWithItsDoubt) {
    const QString path = dir.write(QStringLiteral("Brood.pdf"), pattern(3000, 'o'));
    QProcessEnvironment env;
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(FAILING_FSYNC_LIBRARY));
    env.insert(QStringLiteral("FAILING_FSYNC"), QStringLiteral("folder"));
    env.insert(QStringLiteral("FAILING_FSYNC_FOLDER"), QFileInfo(dir.path()).canonicalFilePath());
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               qEnvironmentVariable("ASAN_OPTIONS") + QStringLiteral(":verify_asan_link_order=0"));
    program.start(dir.path(), env);
    const std::optional<QString> box = save_as(QStringLiteral("Brood"), QStringLiteral("PDF"));
    ASSERT_TRUE(box) << stopped_at();
    EXPECT_EQ(*box, "PDF enregistré sous :\n" + path +
                        "\nLe système n'a pas pu confirmer que le fichier est bien enregistré "
                        "sur le disque.");
    EXPECT_TRUE(contents(path).startsWith("%PDF-"));
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("Brood.pdf")});
}

// The working folder deleted while the program runs: the kernel refuses a
// new file there with EPERM, yet the box says that the folder is gone.
TEST_F(SavingInTheProgram, DeletedWorkingFolderSaysItNoLongerExists) {
    QDir(dir.path()).mkdir(QStringLiteral("gone"));
    program.start(dir.file(QStringLiteral("gone")));
    ASSERT_TRUE(program.main_window_shown()) << program.failure();
    ASSERT_TRUE(QDir(dir.path()).rmdir(QStringLiteral("gone")));
    const std::optional<QString> box = save_as(QStringLiteral("Brood"));
    ASSERT_TRUE(box) << stopped_at();
    EXPECT_TRUE(box->startsWith(SAVE_FAILED)) << box->toStdString();
    EXPECT_TRUE(box->endsWith("\nLe dossier n'existe plus."
                              "\nAucun fichier n'a été écrit sous ce nom."))
        << box->toStdString();
    EXPECT_TRUE(entries(dir.path()).isEmpty());
}

// A platform that no Qt plugin provides, asked for in either way Qt takes:
// Qt would abort with a core dump; the program says so in one line.
TEST(ProgramWithoutADisplay, UnknownPlatformGivesOneLineAndStatusOne) {
    const struct {
        const char* name;
        const char* variable; // QT_QPA_PLATFORM
        QStringList arguments;
    } cases[] = {
        {"variable", "nosuch", {}},
        {"argument", "", {"-platform", "nosuch"}},
    };
    for (const auto& c : cases) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        if (*c.variable)
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(c.variable));
        const ProcessResult result = run_process(QStringLiteral(PANUVO_PROGRAM), c.arguments, env);
        EXPECT_TRUE(result.finished) << c.name << ": " << result.output.toStdString();
        EXPECT_EQ(result.exit_code, 1) << c.name;
        EXPECT_TRUE(result.output.startsWith(
            "panuvo needs a graphical desktop: Qt has no platform plugin \"nosuch\" (it has "))
            << c.name << ": " << result.output.toStdString();
        EXPECT_EQ(result.output.count(u'\n'), 1) << c.name << ": " << result.output.toStdString();
        EXPECT_TRUE(result.output.endsWith(")\n")) << c.name;
    }
}

} // namespace
} // namespace panuvo::testing
