/*
 * Saves PDFs into a temporary folder under a new name, over an existing file, into a missing
 * folder and onto a name that a folder holds. Each test checks the result, std::nullopt for
 * success or else a reason in words, and then the listing of the whole folder, so a stray file
 * left by the save fails it too.
 */
#include "share/pdf_file.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace panuvo;
using panuvo::testing::TempDir;

namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList entries(const QString& dir) {
    // Hidden entries count as well, or a leftover whose name starts with a point would go unseen.
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

class WritePdfFile : public ::testing::Test {
protected:
    TempDir dir;
};

TEST_F(WritePdfFile, WritesANewFile) {
    EXPECT_EQ(write_pdf_file(dir.file("Brood.pdf"), "%PDF-new"), std::nullopt);
    EXPECT_EQ(contents(dir.file("Brood.pdf")), "%PDF-new");
    EXPECT_EQ(entries(dir.path()), QStringList{"Brood.pdf"});
}

TEST_F(WritePdfFile, ReplacesAnExistingFileAndLeavesNothingElse) {
    // Longer than the new content, so old bytes left behind the new ones would show.
    dir.write("Brood.pdf", "an older and much longer file");
    EXPECT_EQ(write_pdf_file(dir.file("Brood.pdf"), "%PDF-new"), std::nullopt);
    EXPECT_EQ(contents(dir.file("Brood.pdf")), "%PDF-new");
    EXPECT_EQ(entries(dir.path()), QStringList{"Brood.pdf"});
}

TEST_F(WritePdfFile, MissingFolderGivesAReasonAndNoFile) {
    const std::optional<QString> reason = write_pdf_file(dir.file("missing/Brood.pdf"), "%PDF");
    ASSERT_TRUE(reason);
    EXPECT_FALSE(reason->isEmpty());
    EXPECT_TRUE(entries(dir.path()).isEmpty());
}

TEST_F(WritePdfFile, NameThatIsAFolderGivesAReasonAndKeepsTheFolder) {
    QDir(dir.path()).mkdir("Brood.pdf");
    const std::optional<QString> reason = write_pdf_file(dir.file("Brood.pdf"), "%PDF");
    ASSERT_TRUE(reason);
    EXPECT_FALSE(reason->isEmpty());
    EXPECT_TRUE(QFileInfo(dir.file("Brood.pdf")).isDir());
    EXPECT_EQ(entries(dir.path()), QStringList{"Brood.pdf"});
}

} // namespace
