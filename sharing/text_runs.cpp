/*
 * Cuts a text into stretches of one font each, so that a caller can draw it run by run. split_runs
 * asks drawn_as for each character's font and substitute, then extends the last run or opens a new
 * one.
 */
#include "sharing/text_runs.h"

#include "sharing/winansi.h"

#include <QList>

#include <algorithm>

namespace panuvo {

namespace {

// What is drawn for one character; `code` differs from the character asked for when `replaced` is
// set.
struct Drawn {
    char32_t code;
    std::optional<FontFile> font;
    bool replaced = false;
};

Drawn drawn_as(char32_t code, const FontLookup& fallback) {
    if (in_winansi(code))
        return {code, std::nullopt};
    if (std::optional<FontFile> font = fallback(code))
        return {code, std::move(font)};
    if (std::optional<FontFile> font = fallback(REPLACEMENT))
        return {REPLACEMENT, std::move(font), true};
    // Has no font, like WinAnsi characters, so the '?' joins a neighbouring standard run.
    return {U'?', std::nullopt, true};
}

} // namespace

std::vector<TextRun> split_runs(const QString& text, const FontLookup& fallback) {
    // Most lines: no character beyond the standard fonts, which leaves the
    // composed form as it is.
    if (text.isEmpty())
        return {};
    if (std::all_of(text.begin(), text.end(),
                    [](QChar unit) { return in_winansi(unit.unicode()); }))
        return {{text, std::nullopt, {}}};
    std::vector<TextRun> runs;
    for (const char32_t code : text.normalized(QString::NormalizationForm_C).toUcs4()) {
        const Drawn drawn = drawn_as(code, fallback);
        if (runs.empty() || runs.back().font != drawn.font)
            runs.push_back({{}, drawn.font, {}});
        runs.back().text += QString::fromUcs4(&drawn.code, 1);
        // Records the original character, not its substitute, once per occurrence.
        if (drawn.replaced)
            runs.back().unshown += QString::fromUcs4(&code, 1);
    }
    return runs;
}

} // namespace panuvo
