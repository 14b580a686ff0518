#include "sharing/sharing_texts.h"

#include <gtest/gtest.h>

#include <QSet>
#include <cerrno>

using namespace panuvo;

namespace {

TEST(PdfSaveFailed, SentenceThenPathThenReason) {
    EXPECT_EQ(pdf_save_failed(Lang::EN, "/w/sub/Brood.pdf", "No such file or directory"),
              "The PDF could not be saved:\n/w/sub/Brood.pdf\nNo such file or directory");
}

TEST(PdfSaveFailed, EachLanguageHasItsOwnSentence) {
    QSet<QString> sentences;
    for (const Lang lang : LANGUAGES) {
        const QString message = pdf_save_failed(lang, "P", "R");
        ASSERT_TRUE(message.endsWith("\nP\nR")) << message.toStdString();
        sentences.insert(message.chopped(4));
    }
    EXPECT_EQ(sentences.size(), qsizetype(LANGUAGE_COUNT));
    EXPECT_FALSE(sentences.contains(""));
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
    for (const int error_number : {EIO, EBUSY, 0})
        EXPECT_EQ(failure_reason(Lang::FR, {error_number, "system words"}), "system words")
            << error_number;
}
