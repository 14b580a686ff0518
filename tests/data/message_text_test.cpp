/*
 * Checks the text that goes into messages: visible_text writes characters that do not show as
 * codes, and quoted_text does the same and cuts long text, marking the cut with an ellipsis.
 */
#include "data/message_text.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace panuvo;

namespace {

TEST(VisibleText, WritesCharactersThatDoNotShowAsTheirCodePoints) {
    // A no-break space stays as it is. U+E0041 takes two UTF-16 units but is written as one code.
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"Bloem (g)", u"Bloem (g)"},
        {u"Crème brûlée, 面粉, pão\u00a0doce 🍞", u"Crème brûlée, 面粉, pão\u00a0doce 🍞"},
        {u"a\u0001b", u"a<U+0001>b"},
        {u"tab\tline\nend\r", u"tab<U+0009>line<U+000A>end<U+000D>"},
        {u"del\u007f next\u0085", u"del<U+007F> next<U+0085>"},
        {u"\u202eevil\u200b\ufeff\u00ad", u"<U+202E>evil<U+200B><U+FEFF><U+00AD>"},
        {u"one\u2028two\u2029", u"one<U+2028>two<U+2029>"},
        {u"tag\U000E0041", u"tag<U+E0041>"},
        {u"", u""},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(visible_text(QStringView(text)), QStringView(shown));
}

TEST(VisibleText, HalfASurrogatePairIsShownByItsCode) {
    // The array has no terminator, hence the explicit length.
    const QChar lone[] = {u'a', QChar(0xD800), u'b', QChar(0xDC00)};
    EXPECT_EQ(visible_text(QStringView(lone, 4)), "a<U+D800>b<U+DC00>");
}

TEST(QuotedText, CutsLongTextAfterTheLimitWithoutSplittingACharacter) {
    const QString sixty(MAX_QUOTED_CHARS, u'x');
    EXPECT_EQ(quoted_text(sixty), sixty);
    EXPECT_EQ(quoted_text(sixty + u'y'), sixty + u'…');
    QString breads;
    // The <= makes one bread too many. Each takes two units, so the cut falls at twice the limit.
    for (int i = 0; i <= MAX_QUOTED_CHARS; ++i)
        breads += QString::fromUtf8("🍞");
    EXPECT_EQ(quoted_text(breads), breads.first(2 * MAX_QUOTED_CHARS) + u'…');
    EXPECT_EQ(quoted_text(u"Zout\u0001"), "Zout<U+0001>");
}

} // namespace
