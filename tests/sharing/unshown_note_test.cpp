/*
 * Checks that unshown_note gives nothing for no characters, and otherwise a line in each language
 * that ends with their code points.
 */
#include "sharing/unshown_note.h"

#include "texts/texts.h"

#include <gtest/gtest.h>

using namespace panuvo;

namespace {

TEST(UnshownNote, IsEmptyWhenEveryCharacterWasDrawn) {
    for (Lang lang : LANGUAGES)
        EXPECT_EQ(unshown_note(lang, ""), "");
}

TEST(UnshownNote, NamesEachCharacterByItsCodePointOnALineOfItsOwn) {
    // U+1F600 takes two UTF-16 units in a QString but must be named once, not as two surrogates.
    EXPECT_EQ(unshown_note(Lang::EN, QString::fromUtf8("\uE000\U0001F600\u00AD")),
              QString::fromUtf8("\nThe PDF shows \uFFFD in place of characters that no font on "
                                "this computer can draw: U+E000, U+1F600, U+00AD"));
}

TEST(UnshownNote, EveryLanguageFillsInTheCharacters) {
    for (Lang lang : LANGUAGES) {
        const QString note = unshown_note(lang, QString::fromUtf8("\uE000"));
        EXPECT_TRUE(note.startsWith(u'\n'));
        EXPECT_TRUE(note.endsWith(u" U+E000")) << note.toStdString();
        EXPECT_TRUE(note.contains(QChar(0xFFFD))) << note.toStdString();
        // A brace left in the note would be a placeholder that was not filled in.
        EXPECT_FALSE(note.contains(u'{')) << note.toStdString();
    }
}

} // namespace
