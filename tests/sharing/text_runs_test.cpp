/*
 * Checks how split_runs cuts a text into runs by font, keeping the characters it had to replace
 * beside the run that replaces them. Which font has a character is decided by the lookup passed
 * in, so the two lookups here fix each result whatever fonts are installed.
 */
#include "sharing/text_runs.h"

#include <gtest/gtest.h>

using namespace panuvo;

namespace {

const FontFile LATIN{"/fonts/latin.ttf", 0};
const FontFile GREEK{"/fonts/greek.ttc", 2};

// Two fonts: one with ą, ł and U+FFFD, one with Greek; nothing has U+E000.
std::optional<FontFile> two_fonts(char32_t code) {
    // U+FFFD is in the same font as ł, so ł followed by U+E000 gives one run, not two.
    if (code == U'ą' || code == U'ł' || code == REPLACEMENT)
        return LATIN;
    if (code >= 0x0370 && code <= 0x03FF)
        return GREEK;
    return std::nullopt;
}

// Without a font even for U+FFFD, the replacement is "?", a standard character that does not cut
// the run: "M?ka" stays whole.
std::optional<FontFile> no_font(char32_t) {
    return std::nullopt;
}

struct RunsCase {
    const char* name;
    QString text;
    FontLookup lookup;
    std::vector<TextRun> runs;
};

// Uncomposed, U+0301 would find no font in two_fonts and be replaced; composed with its o it is ó,
// which needs no fallback.
const RunsCase RUNS_CASES[] = {
    {"empty", "", two_fonts, {}},
    {"standard_only", "Crème € œ: 5.0", two_fonts, {{"Crème € œ: 5.0", std::nullopt, ""}}},
    {"fallback_between_standard",
     "Mąka: 5",
     two_fonts,
     {{"M", std::nullopt, ""}, {"ą", LATIN, ""}, {"ka: 5", std::nullopt, ""}}},
    {"neighbours_in_one_font_share_a_run", "ąłą", two_fonts, {{"ąłą", LATIN, ""}}},
    {"two_fallback_fonts", "łα", two_fonts, {{"ł", LATIN, ""}, {"α", GREEK, ""}}},
    {"decomposed_accent_is_composed_first",
     QString::fromUtf8("Mio\u0301d"),
     two_fonts,
     {{"Miód", std::nullopt, ""}}},
    {"no_font_gives_the_replacement",
     QString::fromUtf8("a\uE000\uE000b"),
     two_fonts,
     {{"a", std::nullopt, ""},
      {QString::fromUtf8("\uFFFD\uFFFD"), LATIN, QString::fromUtf8("\uE000\uE000")},
      {"b", std::nullopt, ""}}},
    {"replacement_shares_its_font_run",
     QString::fromUtf8("ł\uE000"),
     two_fonts,
     {{QString::fromUtf8("ł\uFFFD"), LATIN, QString::fromUtf8("\uE000")}}},
    {"no_replacement_font_gives_a_question_mark", "Mąka", no_font, {{"M?ka", std::nullopt, "ą"}}},
    {"nul_is_no_standard_character",
     QString(QChar(0)) + "x",
     no_font,
     {{"?x", std::nullopt, QString(QChar(0))}}},
};

class SplitRuns : public ::testing::TestWithParam<RunsCase> {};

TEST_P(SplitRuns, CutsTheTextByFont) {
    EXPECT_EQ(split_runs(GetParam().text, GetParam().lookup), GetParam().runs);
}

// The names become part of the test names: unique, and only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SplitRuns, ::testing::ValuesIn(RUNS_CASES),
                         [](const auto& info) { return info.param.name; });

} // namespace
