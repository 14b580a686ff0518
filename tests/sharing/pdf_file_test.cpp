/*
 * Saves PDF bytes with write_pdf_file and creates print files with create_print_file on a real
 * file system, then checks the content, the folder's entries and the error numbers that come back.
 * Saves into a folder that accepts new files run inside the test process. Saves into a folder that
 * refuses them run in a separate probe program under a user without privileges, and its printed
 * line and exit code carry the result. The inode number tells the two ways of saving apart: it
 * changes when a new file takes the name and stays when the old file is overwritten.
 */
#include "sharing/pdf_file.h"

#include "support/file_checks.h"
#include "support/file_size_limit.h"
#include "support/pattern.h"
#include "support/qt_printers.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>

using namespace panuvo;
using namespace panuvo::testing;

namespace {

class WritePdfFile : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the checks on entries() can compare the
    // whole folder.
    TempDir dir;
};

TEST_F(WritePdfFile, WritesANewFile) {
    EXPECT_EQ(write_pdf_file(dir.file("Brood.pdf"), "%PDF-new"), std::nullopt);
    EXPECT_EQ(contents(dir.file("Brood.pdf")), "%PDF-new");
    EXPECT_EQ(entries(dir.path()), QStringList{"Brood.pdf"});
}

TEST_F(WritePdfFile, ReplacesAnExistingFileAndLeavesNothingElse) {
    // The old file has 29 bytes and the new one 8, so old bytes left behind the new ones would
    // show in the comparison of contents.
    dir.write("Brood.pdf", "an older and much longer file");
    EXPECT_EQ(write_pdf_file(dir.file("Brood.pdf"), "%PDF-new"), std::nullopt);
    EXPECT_EQ(contents(dir.file("Brood.pdf")), "%PDF-new");
    EXPECT_EQ(entries(dir.path()), QStringList{"Brood.pdf"});
}

// Where the folder takes a new file, the complete new file is renamed over
// the old one: never a moment with half a file under the name.
TEST_F(WritePdfFile, ReplacesByANewFileWhereTheFolderAllows) {
    // Taken before the save. The old and the new file exist side by side until the rename, so
    // their inode numbers cannot be equal.
    const ino_t old_inode = inode_of(dir.write("Brood.pdf", "old"));
    ASSERT_EQ(write_pdf_file(dir.file("Brood.pdf"), "%PDF-new"), std::nullopt);
    EXPECT_NE(inode_of(dir.file("Brood.pdf")), old_inode);
}

TEST_F(WritePdfFile, MissingFolderGivesAReasonAndNoFile) {
    const std::optional<WriteFailure> failure =
        write_pdf_file(dir.file("missing/Brood.pdf"), "%PDF");
    // Ends the test here when there is no failure, since the lines below dereference the optional.
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->error_number, ENOENT);
    EXPECT_FALSE(failure->description.isEmpty());
    EXPECT_TRUE(entries(dir.path()).isEmpty());
}

TEST_F(WritePdfFile, NameThatIsAFolderGivesAReasonAndKeepsTheFolder) {
    QDir(dir.path()).mkdir("Brood.pdf");
    const std::optional<WriteFailure> failure = write_pdf_file(dir.file("Brood.pdf"), "%PDF");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->error_number, EISDIR);
    EXPECT_FALSE(failure->description.isEmpty());
    EXPECT_TRUE(QFileInfo(dir.file("Brood.pdf")).isDir());
    EXPECT_EQ(entries(dir.path()), QStringList{"Brood.pdf"});
}

TEST_F(WritePdfFile, PathsTheSystemRefusesGiveItsErrorNumber) {
    dir.write("plain", "a file, not a folder");
    const struct {
        QString name;
        // A path cannot go through the regular file "plain", and a name of 300 + 4 = 304
        // characters is over the 255 bytes that Linux file systems commonly allow.
        int error_number;
    } cases[] = {{"plain/Brood.pdf", ENOTDIR}, {QString(300, u'a') + ".pdf", ENAMETOOLONG}};
    for (const auto& c : cases) {
        const std::optional<WriteFailure> failure = write_pdf_file(dir.file(c.name), "%PDF");
        ASSERT_TRUE(failure) << c.name.toStdString();
        EXPECT_EQ(failure->error_number, c.error_number) << c.name.toStdString();
        EXPECT_EQ(entries(dir.path()), QStringList{"plain"});
    }
}

// A disk that fills up in the middle of the file: the old file keeps every
// byte, and no partial or temporary file stays behind.
TEST_F(WritePdfFile, FullDiskKeepsTheOldFileByteForByte) {
    const QByteArray old = pattern(4096, 'a');
    dir.write("Brood.pdf", old);
    std::optional<WriteFailure> replacing, creating;
    {
        // The limit lasts only for this block, and neither content of 8192 bytes fits in its 1000.
        // It refuses with EFBIG, where a disk that is really full gives ENOSPC.
        const FileSizeLimit full(1000);
        replacing = write_pdf_file(dir.file("Brood.pdf"), pattern(8192, 'b'));
        creating = write_pdf_file(dir.file("Nieuw.pdf"), pattern(8192, 'b'));
    }
    ASSERT_TRUE(replacing);
    EXPECT_EQ(replacing->error_number, EFBIG);
    // Compared inside EXPECT_TRUE, so that a mismatch does not print thousands of bytes.
    EXPECT_TRUE(contents(dir.file("Brood.pdf")) == old);
    ASSERT_TRUE(creating);
    EXPECT_EQ(creating->error_number, EFBIG);
    EXPECT_EQ(entries(dir.path()), QStringList{"Brood.pdf"});
}

TEST(CreatePrintFile, MakesAPrivateEmptyFileThatStays) {
    const TempDir dir;
    const PrintFile first = create_print_file(dir.path());
    // The first file still exists at this point, so the second call has to find another name in
    // the same folder.
    const PrintFile second = create_print_file(dir.path());
    ASSERT_FALSE(first.failure);
    ASSERT_FALSE(second.failure);
    EXPECT_NE(first.path, second.path);
    const QFileInfo info(first.path);
    EXPECT_EQ(info.absolutePath(), dir.path());
    EXPECT_TRUE(info.fileName().startsWith("panuvo-")) << first.path.toStdString();
    EXPECT_TRUE(info.fileName().endsWith(".pdf")) << first.path.toStdString();
    EXPECT_EQ(info.size(), 0);
    EXPECT_EQ(stat_of(first.path).st_mode & 07777, 0600u);
}

TEST(CreatePrintFile, MissingFolderGivesTheNamePatternAndTheReason) {
    const TempDir dir;
    const PrintFile file = create_print_file(dir.file("missing"));
    ASSERT_TRUE(file.failure);
    EXPECT_EQ(file.failure->error_number, ENOENT);
    // On failure the path keeps its six X's unreplaced and names no existing file, so check
    // failure before using path.
    EXPECT_EQ(file.path, dir.file("missing/panuvo-XXXXXX.pdf"));
    EXPECT_TRUE(entries(dir.path()).isEmpty());
}

// Root writes in every folder whatever its mode, so the probe runs as a user
// without privileges (nobody, when the tests run as root). The folder lets
// that user in but takes no new file from it.
class UnprivilegedWrite : public ::testing::Test {
protected:
    // The file has to be written first: once the folder loses its write permission, an ordinary
    // user can no longer create it.
    void SetUp() override {
        path = dir.write("Brood.pdf", "old content");
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadOther | QFileDevice::ExeOther);
    }
    // Runs before the members are destroyed. Without the write permission given back here, an
    // ordinary user could not delete Brood.pdf from the folder.
    void TearDown() override {
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner);
    }
    // Adds to the permissions the file already has. Changing them takes ownership of the file, not
    // write permission on its folder, so this works after SetUp.
    void writable_by_everyone() const {
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOther |
                                        QFileDevice::ReadOther | QFileDevice::WriteOwner);
    }
    // Arguments in `more` follow the path and the content; "4" there limits how many bytes the
    // probe can write.
    ProcessResult probe(const QStringList& more = {}) const {
        return run_unprivileged(PDF_WRITE_PROBE, QStringList{path, "%PDF-new"} + more);
    }
    TempDir dir;
    QString path;
};

TEST_F(UnprivilegedWrite, WritableFileInAFolderWithoutRoomIsOverwrittenInPlace) {
    writable_by_everyone();
    const ino_t old_inode = inode_of(path);
    const ProcessResult result = probe();
    EXPECT_TRUE(result.finished);
    EXPECT_EQ(result.output, "saved\n");
    // The new content is 8 bytes and the old 11, so an overwrite in place must also cut off the
    // last three.
    EXPECT_EQ(contents(path), "%PDF-new");
    EXPECT_EQ(inode_of(path), old_inode);
    EXPECT_EQ(entries(dir.path()), QStringList{"Brood.pdf"});
}

// The limit stops the new bytes after four of them; those four are written
// back, and the file is the old one again.
TEST_F(UnprivilegedWrite, FailedWriteInPlaceIsReportedAndUndone) {
    writable_by_everyone();
    const ProcessResult result = probe({"4"});
    EXPECT_TRUE(result.finished);
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_TRUE(result.output.startsWith("failed " + QString::number(EFBIG) + " kept "))
        << result.output.toStdString();
    // Without the undo, the first four bytes would stay replaced and the file would read
    // "%PDFcontent".
    EXPECT_EQ(contents(path), "old content");
    EXPECT_EQ(entries(dir.path()), QStringList{"Brood.pdf"});
}

// Read-only to everyone, its owner included: only root's powers write it.
TEST_F(UnprivilegedWrite, FileThatMayNotBeWrittenKeepsItsBytes) {
    // This closes both ways to save: the folder takes no new file and the file takes no writing.
    // The owner's write permission has to go too, because the probe may run as the owner when the
    // tests do not run as root.
    QFile::setPermissions(path,
                          QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    const ProcessResult result = probe();
    EXPECT_TRUE(result.finished);
    EXPECT_EQ(result.exit_code, 1);
    // Only the start of the line is compared: the error number and what became of the old file.
    EXPECT_TRUE(result.output.startsWith("failed " + QString::number(EACCES) + " kept "))
        << result.output.toStdString();
    EXPECT_EQ(contents(path), "old content");
    EXPECT_EQ(entries(dir.path()), QStringList{"Brood.pdf"});
}

} // namespace
