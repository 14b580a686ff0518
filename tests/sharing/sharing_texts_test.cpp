#include "sharing/sharing_texts.h"

#include <gtest/gtest.h>

#include <QSet>
#include <cerrno>

using namespace panuvo;

namespace {

TEST(PdfSaveFailed, SentenceThenPathThenReason) {
    EXPECT_EQ(pdf_save_failed(Lang::EN, "/w/sub/Brood.pdf", {ENOENT, "No such file or directory"}),
              "The PDF could not be saved:\n/w/sub/Brood.pdf\nThe folder does not exist.");
}

TEST(PdfSaveFailed, EachLanguageHasItsOwnSentence) {
    QSet<QString> sentences;
    for (const Lang lang : LANGUAGES) {
        const QString message = pdf_save_failed(lang, "P", {0, "R"});
        ASSERT_TRUE(message.endsWith("\nP\nR")) << message.toStdString();
        sentences.insert(message.chopped(4));
    }
    EXPECT_EQ(sentences.size(), qsizetype(LANGUAGE_COUNT));
    EXPECT_FALSE(sentences.contains(""));
}

// Where a file of that name was to be replaced, the last line says what
// became of it; a new file has nothing to say.
TEST(PdfSaveFailed, LastLineSaysWhetherTheExistingFileWasKept) {
    const struct {
        OldFile old_file;
        const char* english; // the line after the reason; empty: none
    } cases[] = {
        {OldFile::none, ""},
        {OldFile::kept, "\nThe existing file was kept unchanged."},
        {OldFile::not_kept, "\nThe existing file could not be kept unchanged."},
    };
    const QString start = "The PDF could not be saved:\nP\nThe disk is full.";
    for (const auto& c : cases) {
        const WriteFailure failure{ENOSPC, "system words", c.old_file};
        EXPECT_EQ(pdf_save_failed(Lang::EN, "P", failure), start + c.english);
        QSet<QString> languages;
        for (const Lang lang : LANGUAGES)
            languages.insert(pdf_save_failed(lang, "P", failure).section(u'\n', 3));
        EXPECT_EQ(languages.size(), c.old_file == OldFile::none ? 1 : qsizetype(LANGUAGE_COUNT));
    }
}

// A typed name may hold characters that do not show or that turn the line
// around (a right-to-left override makes "Brood<U+202E>fdp.exe" read as
// "Broodexe.pdf"): every box that shows a path writes them as code points.
TEST(SharingBoxes, ShowControlCharactersOfAPathAsCodePoints) {
    const QString path = QString::fromUtf8("/w/Brood\u202Efdp\x1b[2J\x07.pdf");
    const QString shown = "/w/Brood<U+202E>fdp<U+001B>[2J<U+0007>.pdf";
    EXPECT_EQ(pdf_save_failed(Lang::EN, path, {ENOSPC, "system words"}),
              "The PDF could not be saved:\n" + shown + "\nThe disk is full.");
    EXPECT_EQ(pdf_saved(Lang::EN, path), "PDF saved as :\n" + shown);
    EXPECT_EQ(opened_for_printing(path), "PDF opened for printing: " + shown);
    EXPECT_TRUE(print_failed(Lang::EN, "cannot open " + path).endsWith(" cannot open " + shown));
}

} // namespace

TEST(NoApplication, NamesTheFileInEachLanguage) {
    EXPECT_EQ(no_application_for(Lang::EN, "/tmp/panuvo-x.pdf"),
              "No application was found to open /tmp/panuvo-x.pdf.");
    QSet<QString> sentences;
    for (const Lang lang : LANGUAGES) {
        const QString sentence = no_application_for(lang, "/t/%2.pdf");
        EXPECT_TRUE(sentence.contains("/t/%2.pdf")) << sentence.toStdString();
        sentences.insert(sentence);
    }
    EXPECT_EQ(sentences.size(), qsizetype(LANGUAGE_COUNT));
}

TEST(FailureReason, CommonReasonsInTheUsersLanguage) {
    const struct {
        int error_number;
        const char* english;
        const char* german;
    } cases[] = {
        {ENOENT, "The folder does not exist.", "Der Ordner existiert nicht."},
        {ENOTDIR, "The folder does not exist.", "Der Ordner existiert nicht."},
        {EACCES, "You do not have permission to write there.",
         "Sie haben keine Berechtigung, dort zu schreiben."},
        {EPERM, "You do not have permission to write there.",
         "Sie haben keine Berechtigung, dort zu schreiben."},
        {ENOSPC, "The disk is full.", "Der Datenträger ist voll."},
        {EDQUOT, "The disk is full.", "Der Datenträger ist voll."},
        {EFBIG, "The file is too large to be written here.",
         "Die Datei ist zu groß, um hier geschrieben zu werden."},
        {EROFS, "The disk is read-only.", "Der Datenträger ist schreibgeschützt."},
        {ENAMETOOLONG, "The file name is too long.", "Der Dateiname ist zu lang."},
        {EISDIR, "A folder of that name already exists.",
         "Es gibt bereits einen Ordner mit diesem Namen."},
        {EIO, "The disk reported an error while writing.",
         "Der Datenträger hat einen Fehler beim Schreiben gemeldet."},
    };
    for (const auto& c : cases) {
        const WriteFailure failure{c.error_number, "system words"};
        EXPECT_EQ(failure_reason(Lang::EN, failure), c.english) << c.error_number;
        EXPECT_EQ(failure_reason(Lang::DE, failure), QString::fromUtf8(c.german)) << c.error_number;
        QSet<QString> languages;
        for (const Lang lang : LANGUAGES)
            languages.insert(failure_reason(lang, failure));
        EXPECT_EQ(languages.size(), qsizetype(LANGUAGE_COUNT)) << c.error_number;
    }
}

// Rarer failures, and those without an error number (the PDF library's),
// keep the words they came with.
TEST(FailureReason, OtherReasonsKeepTheSystemsWords) {
    for (const int error_number : {EBUSY, ETXTBSY, 0})
        EXPECT_EQ(failure_reason(Lang::FR, {error_number, "system words"}), "system words")
            << error_number;
}

// The kernel answers a new file in a deleted folder with EPERM (an unnamed
// file) or ENOENT: either way the folder is gone, not the permission.
TEST(FailureReason, DeletedFolderSaysItNoLongerExists) {
    for (const int error_number : {EPERM, ENOENT}) {
        const WriteFailure failure{error_number, "system words", OldFile::none, true};
        EXPECT_EQ(failure_reason(Lang::EN, failure), "The folder no longer exists.");
        EXPECT_EQ(failure_reason(Lang::FR, failure), "Le dossier n'existe plus.");
        QSet<QString> languages;
        for (const Lang lang : LANGUAGES)
            languages.insert(failure_reason(lang, failure));
        EXPECT_EQ(languages.size(), qsizetype(LANGUAGE_COUNT));
    }
}
