#pragma once

#include "sharing/text_runs.h"

#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace panuvo {

// The installed fonts that draw what the standard fonts cannot, as
// fontconfig finds them: TrueType fonts in the order fontconfig ranks them
// for Helvetica, or Helvetica-Bold, and only those that the PDF writer can
// embed. Each answer is kept, so one object gives the same answers for the
// whole of one sheet.
class FallbackFonts {
public:
    FallbackFonts();
    ~FallbackFonts();
    FallbackFonts(const FallbackFonts&) = delete;
    FallbackFonts& operator=(const FallbackFonts&) = delete;

    // The first of those fonts that has `code`, or nothing when none has it
    // or the code lies beyond U+FFFF, past what the PDF writer's Unicode
    // fonts encode.
    std::optional<FontFile> font_for(char32_t code, bool bold);

    // font_for as a lookup for split_runs.
    FontLookup lookup(bool bold);

private:
    struct Ranked;
    const Ranked& ranked(bool bold);
    bool embeddable(const FontFile& file);

    std::unique_ptr<Ranked> regular_;
    std::unique_ptr<Ranked> bold_;
    std::map<std::pair<char32_t, bool>, std::optional<FontFile>> found_;
    std::map<std::pair<QByteArray, int>, bool> embeddable_;
};

} // namespace panuvo
