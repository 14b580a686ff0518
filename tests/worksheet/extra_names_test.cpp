/*
 * Checks the names given to the extra rows in each language: a numbered default, which is plain
 * "extra" in four languages and a word of its own in French and German, and the name for cream.
 */
#include "worksheet/extra_names.h"

#include <gtest/gtest.h>

using namespace panuvo;

TEST(ExtraNames, DefaultsAndCreamFollowTheLanguage) {
    EXPECT_EQ(default_extra_name(Lang::FR, 1), "supplémentaire 1");
    EXPECT_EQ(default_extra_name(Lang::DE, 3), "zusätzlich 3");
    for (Lang lang : {Lang::NL, Lang::EN, Lang::ES, Lang::IT})
        EXPECT_EQ(default_extra_name(lang, 2), "extra 2");
    const std::pair<Lang, const char*> creams[] = {
        {Lang::NL, "Room (g)"},  {Lang::FR, "Crème (g)"}, {Lang::EN, "Cream (g)"},
        {Lang::DE, "Sahne (g)"}, {Lang::ES, "Nata (g)"},  {Lang::IT, "Panna (g)"}};
    for (const auto& [lang, cream] : creams)
        EXPECT_EQ(cream_name(lang), QString::fromUtf8(cream));
}
