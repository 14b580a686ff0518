/*
 * Checks that without_unit_marks removes (g) and (ml) in any case, together with the surrounding
 * blanks, and leaves other text alone.
 */
#include "data/unit_marks.h"

#include "support/qt_printers.h"
#include <gtest/gtest.h>

using namespace panuvo;

TEST(WithoutUnitMarks, RemovesEveryMarkWithTheBlanksAroundIt) {
    // Blanks on both sides go, so "a (g) (g) b" becomes "ab". U+180E counts as a blank here,
    // although current Unicode does not class it as white space.
    const struct {
        const char* name;
        const char* written;
        const char* kept;
    } cases[] = {
        {"mark inside", "Boter (g) zacht", "Boterzacht"},
        {"any case", "Suiker (G) Melk (mL)", "SuikerMelk"},
        {"only a mark", "(ml)", ""},
        {"two marks in a row", "a (g) (g) b", "ab"},
        {"marks touching", "a(g)(ML)b", "ab"},
        {"an open parenthesis before", "((g)", "("},
        {"a mark inside a broken one", "(g(ml)", "(g"},
        {"Unicode blanks", "a\u3000\u00a0(ml)\u180e\nb", "ab"},
        {"blanks inside the parentheses", "a ( g ) b", "a ( g ) b"},
        {"no closing parenthesis", "Bloem (g", "Bloem (g"},
        {"another unit", "Ei (st)", "Ei (st)"},
        {"no mark", "Zout", "Zout"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(without_unit_marks(QString::fromUtf8(c.written)), QString::fromUtf8(c.kept))
            << c.name;
}
