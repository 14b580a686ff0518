/*
 * Checks the whole undo hint in each language, including the key name: German writes Strg where
 * the others write Ctrl.
 */
#include "worksheet/undo_hint.h"

#include <gtest/gtest.h>

using namespace panuvo;

TEST(UndoHint, EndsWithTheShortcutAsEachLanguageNamesIt) {
    const std::pair<Lang, const char*> hints[] = {
        {Lang::NL, "Ongedaan maken: Ctrl+Z"}, {Lang::FR, "Annuler : Ctrl+Z"},
        {Lang::EN, "Undo: Ctrl+Z"},           {Lang::DE, "Rückgängig: Strg+Z"},
        {Lang::ES, "Deshacer: Ctrl+Z"},       {Lang::IT, "Annulla: Ctrl+Z"}};
    for (const auto& [lang, hint] : hints)
        EXPECT_EQ(undo_hint(lang), QString::fromUtf8(hint));
}
