// What a save does to the file it replaces when the disk fails it: a full
// disk under an in-place write, a sync that fails, a folder deleted meanwhile.
#include "sharing/pdf_file.h"

#include "support/file_checks.h"
#include "support/pattern.h"
#include "support/private_mounts.h"
#include "support/process.h"
#include "support/qt_printers.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

using namespace panuvo;
using namespace panuvo::testing;

namespace {

constexpr uid_t NOBODY = 65534;
constexpr gid_t NOGROUP = 65534;

constexpr auto EVERYONE_READS = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                QFileDevice::ExeOther;
constexpr auto EVERYONE_WRITES = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                 QFileDevice::ReadOther | QFileDevice::WriteOther;
// A folder that lets every user in but takes no new file from them.
constexpr auto NO_NEW_FILES =
    QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther;

QString outcome(int error_number, const char* old_file) {
    return "failed " + QString::number(error_number) + ' ' + old_file + ' ';
}

TEST(WritePdfFileKeeps, ThePermissionsOfTheFileItReplaces) {
    const TempDir dir;
    const QString path = dir.write("Brood.pdf", "old");
    ::chmod(QFile::encodeName(path).constData(), 0640);
    const ino_t old_inode = inode_of(path);
    ASSERT_EQ(write_pdf_file(path, "%PDF-new"), std::nullopt);
    EXPECT_NE(inode_of(path), old_inode);
    EXPECT_EQ(stat_of(path).st_mode & 07777, 0640u);
}

// The set-user-id, set-group-id and sticky bits of the old file are never
// carried to the new one.
TEST(WritePdfFileKeeps, ThePermissionsButNoSpecialBits) {
    const struct {
        mode_t old_mode;
        mode_t new_mode;
    } cases[] = {{04755, 0755}, {02750, 0750}, {01644, 0644}, {06711, 0711}, {0640, 0640}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.old_mode);
        const TempDir dir;
        const QString path = dir.write("Brood.pdf", "old");
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.old_mode), 0);
        ASSERT_EQ(stat_of(path).st_mode & 07777, c.old_mode);
        ASSERT_EQ(write_pdf_file(path, "%PDF-new"), std::nullopt);
        EXPECT_EQ(stat_of(path).st_mode & 07777, c.new_mode);
    }
}

// The new file belongs to the old file's owner and group where the saving
// user may give it: root saving over another user's private file leaves it
// that user's. A user who may not give the old group (nobody, saving over
// its file of group root) gives the group no more rights than everyone
// else has. Any user but root has only files of its own to save over.
TEST(WritePdfFileKeeps, TheOwnerAndGroupWhereTheUserMay) {
    struct Row {
        const char* name;
        uid_t owner;
        gid_t group;
        mode_t mode;
        bool saved_by_nobody; // else by the test's own user
        gid_t new_group;
        mode_t new_mode;
    };
    std::vector<Row> rows{
        {"the_users_own", ::geteuid(), ::getegid(), 0640, false, ::getegid(), 0640}};
    if (::geteuid() == 0) {
        rows.push_back({"another_users_by_root", NOBODY, NOGROUP, 0600, false, NOGROUP, 0600});
        rows.push_back({"a_group_nobody_may_not_give", NOBODY, 0, 0640, true, NOGROUP, 0600});
        rows.push_back({"a_group_readable_by_all", NOBODY, 0, 0644, true, NOGROUP, 0644});
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TempDir dir;
        open_to_everyone(dir.path());
        const QString path = dir.write("Brood.pdf", "old");
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), row.mode), 0);
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), row.owner, row.group), 0);
        ASSERT_EQ(::chown(QFile::encodeName(dir.path()).constData(), row.owner, gid_t(-1)), 0);
        const ino_t old_inode = inode_of(path);
        if (row.saved_by_nobody) {
            const ProcessResult result = run_unprivileged(PDF_WRITE_PROBE, {path, "%PDF-new"});
            EXPECT_EQ(result.output, "saved\n");
        } else {
            EXPECT_EQ(write_pdf_file(path, "%PDF-new"), std::nullopt);
        }
        EXPECT_NE(inode_of(path), old_inode);
        EXPECT_EQ(contents(path), "%PDF-new");
        EXPECT_EQ(stat_of(path).st_uid, row.owner);
        EXPECT_EQ(stat_of(path).st_gid, row.new_group);
        EXPECT_EQ(stat_of(path).st_mode & 07777, row.new_mode);
    }
}

// The link stays a link, and its target holds the new file.
TEST(WritePdfFileKeeps, ALinkAndReplacesItsTarget) {
    const TempDir dir;
    QDir(dir.path()).mkdir("real");
    const QString target = dir.write("real/Brood.pdf", "old");
    const QString link = dir.file("Brood.pdf");
    ASSERT_TRUE(QFile::link(target, link));
    ASSERT_EQ(write_pdf_file(link, "%PDF-new"), std::nullopt);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(contents(target), "%PDF-new");
    EXPECT_EQ(entries(dir.file("real")), QStringList{"Brood.pdf"});
}

// The working folder deleted while the program runs: a name relative to it
// finds no folder to write in, and the failure says so.
TEST(WritePdfFileTells, AWorkingFolderThatWasDeleted) {
    const TempDir dir;
    const QString previous = QDir::currentPath();
    QDir(dir.path()).mkdir("gone");
    ASSERT_TRUE(QDir::setCurrent(dir.file("gone")));
    ::rmdir(QFile::encodeName(dir.file("gone")).constData());
    const std::optional<WriteFailure> failure = write_pdf_file("Brood.pdf", "%PDF-new");
    QDir::setCurrent(previous);
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->folder_deleted) << failure->error_number;
    EXPECT_EQ(failure->old_file, OldFile::none);
    EXPECT_TRUE(entries(dir.path()).isEmpty());
}

// A file system of its own, 64 KiB, mounted over a folder for one test, in
// a mount namespace of the test program's own (as root or as any user).
// `probe` writes there as a user without privileges, to whom the disk's
// top folder (mode 0555) takes no new file.
class SmallDisk : public ::testing::Test {
protected:
    void SetUp() override {
        const std::optional<QString> refused = enter_private_mounts();
        ASSERT_EQ(refused, std::nullopt) << refused->toStdString();
        QFile::setPermissions(dir.path(), EVERYONE_READS);
        QDir(dir.path()).mkdir("disk");
        ASSERT_EQ(::mount("tmpfs", QFile::encodeName(disk()).constData(), "tmpfs", 0,
                          "size=64k,mode=0555"),
                  0)
            << std::strerror(errno);
        mounted = true;
    }
    void TearDown() override {
        if (mounted)
            ::umount2(QFile::encodeName(disk()).constData(), MNT_DETACH);
    }
    QString disk() const { return dir.file("disk"); }
    // Writes until the file system is full.
    void fill_up() const {
        QFile filler(disk() + "/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
    }
    ProcessResult probe(const QString& path, const QString& content) const {
        return run_unprivileged(PDF_WRITE_PROBE, {path, content});
    }
    TempDir dir;
    bool mounted = false;
};

// The folder takes no new file from the user, the file itself is writable:
// it is written in place. The disk has no room for the larger new file, which
// the reservation finds before any old byte is touched.
TEST_F(SmallDisk, InPlaceWriteWithoutRoomKeepsTheOldFileByteForByte) {
    const QByteArray old = pattern(3000, 'o');
    const QString path = disk() + "/Brood.pdf";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    }
    QFile::setPermissions(path, EVERYONE_WRITES);
    fill_up();
    const struct timespec written = stat_of(path).st_mtim;
    const ProcessResult result = probe(path, "@7257");
    EXPECT_TRUE(result.finished);
    EXPECT_TRUE(result.output.startsWith(outcome(ENOSPC, "kept"))) << result.output.toStdString();
    EXPECT_TRUE(contents(path) == old);
    // Not a byte was written: not even written back.
    EXPECT_EQ(stat_of(path).st_mtim.tv_sec, written.tv_sec);
    EXPECT_EQ(stat_of(path).st_mtim.tv_nsec, written.tv_nsec);
    EXPECT_EQ(entries(disk()), (QStringList{"Brood.pdf", "filler"}));
}

// The same file when the disk has room: the reservation takes it and the new
// file is written whole, into the same file.
TEST_F(SmallDisk, InPlaceWriteWithRoomWritesTheWholeNewFile) {
    const QString path = disk() + "/Brood.pdf";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(pattern(3000, 'o')) == 3000);
    }
    QFile::setPermissions(path, EVERYONE_WRITES);
    const ino_t old_inode = inode_of(path);
    const ProcessResult result = probe(path, "@7257");
    EXPECT_EQ(result.output, "saved\n");
    EXPECT_TRUE(contents(path) == pattern(7257, 'n'));
    EXPECT_EQ(inode_of(path), old_inode);
}

// A disk that fails a sync (an LD_PRELOAD library makes fsync answer EIO).
// A failing sync of the new file leaves the old one, or no file where there
// was none. A failing sync of the folder after the rename leaves the
// complete new file under the name: saved, but not confirmed on the disk.
// In place, the old bytes go back, those that cutting a shorter new file
// took away included, and count as kept even when every sync fails.
TEST(FailingSync, TellsWhatTheNameHolds) {
    const struct {
        const char* name;
        const char* failing; // FAILING_FSYNC
        bool in_place;       // the folder takes no new file
        int old_size;        // 0: no file of that name
        int new_size;
        const char* outcome;
        bool new_in_place; // else the old file, or none
    } cases[] = {
        {"new_file_over_an_old_one", "file", false, 3000, 5000, "failed 5 kept ", false},
        {"new_file_under_a_new_name", "file", false, 0, 5000, "failed 5 none ", false},
        {"folder_after_replacing", "folder", false, 3000, 5000, "unconfirmed 5", true},
        {"folder_after_a_new_name", "folder", false, 0, 5000, "unconfirmed 5", true},
        {"in_place_longer", "file", true, 3000, 5000, "failed 5 kept ", false},
        {"in_place_shorter", "file", true, 3000, 1000, "failed 5 kept ", false},
        {"in_place_every_sync", "every_file", true, 3000, 1000, "failed 5 kept ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TempDir dir;
        const QByteArray old = pattern(c.old_size, 'o');
        const QString path = c.old_size ? dir.write("Brood.pdf", old) : dir.file("Brood.pdf");
        if (c.old_size)
            QFile::setPermissions(path, EVERYONE_WRITES);
        QFile::setPermissions(dir.path(), c.in_place ? NO_NEW_FILES : EVERYONE_READS);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LD_PRELOAD", FAILING_FSYNC_LIBRARY);
        env.insert("FAILING_FSYNC", c.failing);
        env.insert("FAILING_FSYNC_FOLDER", QFileInfo(dir.path()).canonicalFilePath());
        // The sanitizer's runtime need not come first: the library only
        // replaces fsync.
        env.insert("ASAN_OPTIONS",
                   env.value("ASAN_OPTIONS") + QStringLiteral(":verify_asan_link_order=0"));
        const QStringList arguments{path, '@' + QString::number(c.new_size)};
        const ProcessResult result = c.in_place ? run_unprivileged(PDF_WRITE_PROBE, arguments, env)
                                                : run_process(PDF_WRITE_PROBE, arguments, env);
        QFile::setPermissions(dir.path(), EVERYONE_READS);
        EXPECT_TRUE(result.output.startsWith(c.outcome)) << result.output.toStdString();
        if (c.new_in_place || c.old_size) {
            EXPECT_TRUE(contents(path) == (c.new_in_place ? pattern(c.new_size, 'n') : old));
        }
        EXPECT_EQ(entries(dir.path()),
                  c.new_in_place || c.old_size ? QStringList{"Brood.pdf"} : QStringList{});
    }
}

// A new name in a folder that takes no new file from the user: nothing was
// there, so nothing is said to be kept.
TEST(NoNewFile, UnderANewNameSaysThatNoFileWasWritten) {
    const TempDir dir;
    QFile::setPermissions(dir.path(), NO_NEW_FILES);
    const ProcessResult result = run_unprivileged(PDF_WRITE_PROBE, {dir.file("Nieuw.pdf"), "x"});
    QFile::setPermissions(dir.path(), EVERYONE_READS);
    EXPECT_TRUE(result.output.startsWith(outcome(EACCES, "none"))) << result.output.toStdString();
    EXPECT_TRUE(entries(dir.path()).isEmpty());
}

} // namespace
