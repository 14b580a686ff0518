#include "sharing/sharing_texts.h"

#include <gtest/gtest.h>

#include <QSet>
#include <cerrno>

using namespace panuvo;

namespace {

TEST(PdfSaveFailed, SentenceThenPathThenReason) {
    EXPECT_EQ(pdf_save_failed(Lang::EN, "/w/sub/Brood.pdf", {ENOENT, "No such file or directory"}),
              "The PDF could not be saved:\n/w/sub/Brood.pdf\nThe folder does not exist."
              "\nNo file was written under that name.");
}

TEST(PdfSaveFailed, EachLanguageHasItsOwnSentence) {
    QSet<QString> sentences;
    for (const Lang lang : LANGUAGES) {
        const QString message = pdf_save_failed(lang, "P", {0, "R"});
        ASSERT_EQ(message.section(u'\n', 1, 2), "P\nR") << message.toStdString();
        sentences.insert(message.section(u'\n', 0, 0));
    }
    EXPECT_EQ(sentences.size(), qsizetype(LANGUAGE_COUNT));
    EXPECT_FALSE(sentences.contains(""));
}

// The last line says what became of the name: the old file kept, the old
// file not kept, or no file written where there was none.
TEST(PdfSaveFailed, LastLineSaysWhatBecameOfTheName) {
    const struct {
        OldFile old_file;
        const char* english; // the line after the reason
    } cases[] = {
        {OldFile::none, "\nNo file was written under that name."},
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
        EXPECT_EQ(languages.size(), qsizetype(LANGUAGE_COUNT));
    }
}

// Each box that ends a save says one state: saved; saved without the
// system's word that it is on the disk; not saved, with the name's fate.
TEST(SaveBox, SaysOneStateForEachOutcome) {
    WriteFailure unconfirmed = system_failure(EIO);
    unconfirmed.saved_unconfirmed = true;
    const struct {
        const char* name;
        std::optional<WriteFailure> failure;
        bool error;
        const char* english;
    } cases[] = {
        {"saved", std::nullopt, false, "PDF saved as :\nP"},
        {"saved_unconfirmed", unconfirmed, false,
         "PDF saved as :\nP\nThe system could not confirm that the file is safely on the disk."},
        {"kept", system_failure(EIO, OldFile::kept), true,
         "The PDF could not be saved:\nP\nThe disk reported an error while writing."
         "\nThe existing file was kept unchanged."},
        {"lost", system_failure(EIO, OldFile::not_kept), true,
         "The PDF could not be saved:\nP\nThe disk reported an error while writing."
         "\nThe existing file could not be kept unchanged."},
        {"no_file", system_failure(EIO), true,
         "The PDF could not be saved:\nP\nThe disk reported an error while writing."
         "\nNo file was written under that name."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SaveBox box = save_box(Lang::EN, "P", c.failure);
        EXPECT_EQ(box.error, c.error);
        EXPECT_EQ(box.message, c.english);
    }
}

// A typed name may hold characters that do not show or that turn the line
// around (a right-to-left override makes "Brood<U+202E>fdp.exe" read as
// "Broodexe.pdf"): every box that shows a path writes them as code points.
TEST(SharingBoxes, ShowControlCharactersOfAPathAsCodePoints) {
    const QString path = QString::fromUtf8("/w/Brood\u202Efdp\x1b[2J\x07.pdf");
    const QString shown = "/w/Brood<U+202E>fdp<U+001B>[2J<U+0007>.pdf";
    EXPECT_EQ(pdf_save_failed(Lang::EN, path, {ENOSPC, "system words"}),
              "The PDF could not be saved:\n" + shown +
                  "\nThe disk is full.\nNo file was written under that name.");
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
