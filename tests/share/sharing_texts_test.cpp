/*
 * Checks the message for a failed save: a sentence in the user's language, then the path and the
 * reason, each on its own line.
 */
#include "share/sharing_texts.h"

#include <gtest/gtest.h>

#include <QSet>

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
        // Cuts off "\nP\nR", four characters, to leave the sentence; equal sentences would merge
        // in the set.
        sentences.insert(message.chopped(4));
    }
    EXPECT_EQ(sentences.size(), 6);
    EXPECT_FALSE(sentences.contains(""));
}

} // namespace
