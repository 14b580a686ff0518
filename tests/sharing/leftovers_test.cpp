// The temporary file of a save killed between naming and renaming it, and
// what the next save in that folder removes of such files: only those of
// processes that are gone.
#include "sharing/new_file.h"
#include "sharing/pdf_file.h"

#include "support/file_checks.h"
#include "support/process.h"
#include "support/qt_printers.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

using namespace panuvo;
using namespace panuvo::testing;

namespace {

constexpr uid_t NOBODY = 65534;

QProcessEnvironment failing_rename(const char* kind) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LD_PRELOAD", FAILING_RENAME_LIBRARY);
    env.insert("FAILING_RENAME", kind);
    // The sanitizer's runtime need not come first: the library only
    // replaces renameat.
    env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
    return env;
}

// Whether the process `pid` is stopped by a signal, as /proc tells.
bool stopped(qint64 pid) {
    QFile stat("/proc/" + QString::number(pid) + "/stat");
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype end_of_name = line.lastIndexOf(')');
    return end_of_name > 0 && line.mid(end_of_name + 2, 1) == "T";
}

// Runs a save that stops just before its rename and kills it there, as a
// power cut or a kill -9 would: the pid of the killed process.
qint64 kill_a_save_before_its_rename(const QString& path) {
    QProcess save;
    save.setProcessEnvironment(failing_rename("stop"));
    save.start(PDF_WRITE_PROBE, {path, "@5000"});
    EXPECT_TRUE(save.waitForStarted());
    const qint64 pid = save.processId();
    // A bound only against a save that never gets there.
    for (int i = 0; i < 2000 && !stopped(pid); ++i)
        QThread::msleep(10);
    EXPECT_TRUE(stopped(pid)) << save.readAll().toStdString();
    ::kill(pid_t(pid), SIGKILL);
    save.waitForFinished();
    return pid;
}

QString temporary_of(qint64 pid, const char* letters = "abcDEF") {
    return ".panuvo-" + QString::number(pid) + '-' + letters + ".tmp";
}

TEST(TemporaryName, CarriesTheProcessIdOfItsOwner) {
    const struct {
        const char* name;
        bool matches;
        pid_t pid;
    } cases[] = {
        {".panuvo-4242-aB3xY9.tmp", true, 4242},
        {".panuvo-1-zzzzzz.tmp", true, 1},
        {".panuvo-aB3xY9.tmp", false, 0}, // no process id: whose it is, nobody knows
        {".panuvo--aB3xY9.tmp", false, 0},
        {".panuvo-0-aB3xY9.tmp", false, 0},
        {".panuvo-12x-aB3xY9.tmp", false, 0},
        {".panuvo-4242-aB3xY.tmp", false, 0}, // five letters
        {".panuvo-4242-aB3x_9.tmp", false, 0},
        {".panuvo-4242-aB3xY9.pdf", false, 0},
        {"panuvo-4242-aB3xY9.tmp", false, 0},
        {".panuvo-99999999999999999999-aB3xY9.tmp", false, 0},
    };
    for (const auto& c : cases) {
        pid_t pid = 0;
        EXPECT_EQ(is_temporary_name(c.name, &pid), c.matches) << c.name;
        EXPECT_EQ(pid, c.pid) << c.name;
    }
}

// A save killed before its rename leaves its complete temporary file beside
// the untouched old one. The next save in that folder removes it, and
// nothing else: not the temporary of a process alive (this one, or another
// whatever it runs), not a link or a folder of that pattern, not an older
// name without a process id, nor, as root, a file of another user.
TEST(Leftovers, OfAKilledSaveAreRemovedByTheNextSaveAndNothingElse) {
    const TempDir dir;
    const QString old_path = dir.write("Brood.pdf", "old");
    const qint64 killed = kill_a_save_before_its_rename(old_path);
    const QStringList left = entries(dir.path()).filter(".panuvo-" + QString::number(killed) + '-');
    ASSERT_EQ(left.size(), 1) << entries(dir.path()).join(' ').toStdString();
    EXPECT_EQ(QFileInfo(dir.file(left[0])).size(), 5000);
    EXPECT_EQ(contents(old_path), "old");

    // A process alive, of the user's (started here) and, but for root, of
    // another user's (the system's first process).
    QProcess alive;
    alive.start("sleep", {"60"});
    ASSERT_TRUE(alive.waitForStarted());
    QStringList stays{"Brood.pdf",
                      temporary_of(::getpid()),
                      temporary_of(alive.processId()),
                      temporary_of(1),
                      ".panuvo-aB3xY9.tmp",
                      temporary_of(killed, "folder"),
                      temporary_of(killed, "linkxx"),
                      "mine.pdf"};
    for (const qint64 pid : {qint64(::getpid()), alive.processId(), qint64(1)})
        dir.write(temporary_of(pid), "alive");
    dir.write(".panuvo-aB3xY9.tmp", "unknown");
    QDir(dir.path()).mkdir(temporary_of(killed, "folder"));
    const QString mine = dir.write("mine.pdf", "the baker's own");
    ASSERT_TRUE(QFile::link(mine, dir.file(temporary_of(killed, "linkxx"))));
    if (::geteuid() == 0) {
        const QString theirs = dir.write(temporary_of(killed, "theirs"), "another user's");
        ASSERT_EQ(::chown(QFile::encodeName(theirs).constData(), NOBODY, gid_t(-1)), 0);
        stays << temporary_of(killed, "theirs");
    }

    ASSERT_EQ(write_pdf_file(dir.file("Nieuw.pdf"), "%PDF-new"), std::nullopt);
    stays << "Nieuw.pdf";
    QStringList found = entries(dir.path());
    found.sort();
    stays.sort();
    EXPECT_EQ(found, stays);
    EXPECT_EQ(contents(mine), "the baker's own");
    EXPECT_EQ(contents(old_path), "old");
    alive.kill();
    alive.waitForFinished();
}

// A rename that fails takes its temporary file with it.
TEST(Leftovers, NoneAfterAFailedRename) {
    const TempDir dir;
    const QString path = dir.write("Brood.pdf", "old");
    const ProcessResult result =
        run_process(PDF_WRITE_PROBE, {path, "@5000"}, failing_rename("error"));
    EXPECT_TRUE(result.output.startsWith("failed " + QString::number(EIO) + " kept "))
        << result.output.toStdString();
    EXPECT_EQ(contents(path), "old");
    EXPECT_EQ(entries(dir.path()), QStringList{"Brood.pdf"});
}

} // namespace
