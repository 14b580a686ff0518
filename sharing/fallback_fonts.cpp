#include "sharing/fallback_fonts.h"

#include "sharing/haru_fonts.h"

#include <fontconfig/fontconfig.h>

#include <cstring>
#include <vector>

namespace panuvo {

namespace {

struct RankedFont {
    FontFile file;
    FcCharSet* charset; // owned by the font set
};

struct FontSetFree {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};

struct PatternFree {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};

// Fonts whose outlines libharu embeds: TrueType outlines (not CFF), and
// not an instance of a variable font, which it would embed as the default.
bool truetype_face(FcPattern* font) {
    FcChar8* format = nullptr;
    FcBool variable = FcFalse;
    int index = 0;
    if (FcPatternGetString(font, FC_FONTFORMAT, 0, &format) != FcResultMatch ||
        std::strcmp(reinterpret_cast<const char*>(format), "TrueType") != 0)
        return false;
    if (FcPatternGetBool(font, FC_VARIABLE, 0, &variable) == FcResultMatch && variable)
        return false;
    return FcPatternGetInteger(font, FC_INDEX, 0, &index) == FcResultMatch && index >> 16 == 0;
}

void no_error(HPDF_STATUS, HPDF_STATUS, void*) {}

} // namespace

struct FallbackFonts::Ranked {
    std::unique_ptr<FcFontSet, FontSetFree> set;
    std::vector<RankedFont> fonts;
};

FallbackFonts::FallbackFonts() = default;
FallbackFonts::~FallbackFonts() = default;

// Every installed font, not only those that add characters to the ones
// before them: a CFF font ranked first must not hide a TrueType font with
// the same characters.
const FallbackFonts::Ranked& FallbackFonts::ranked(bool bold) {
    std::unique_ptr<Ranked>& ranked = bold ? bold_ : regular_;
    if (ranked)
        return *ranked;
    ranked = std::make_unique<Ranked>();
    const std::unique_ptr<FcPattern, PatternFree> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>("Helvetica")));
    if (!pattern)
        return *ranked;
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    ranked->set.reset(FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
    if (!ranked->set)
        return *ranked;
    for (int i = 0; i < ranked->set->nfont; ++i) {
        FcPattern* font = ranked->set->fonts[i];
        FcChar8* path = nullptr;
        int index = 0;
        FcCharSet* charset = nullptr;
        if (truetype_face(font) && FcPatternGetString(font, FC_FILE, 0, &path) == FcResultMatch &&
            FcPatternGetInteger(font, FC_INDEX, 0, &index) == FcResultMatch &&
            FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) == FcResultMatch)
            ranked->fonts.push_back(
                {{QByteArray(reinterpret_cast<const char*>(path)), index}, charset});
    }
    return *ranked;
}

// Tried once in a document of its own, so that a refusal never reaches the
// sheet's document.
bool FallbackFonts::embeddable(const FontFile& file) {
    const auto key = std::make_pair(file.path, file.index);
    if (const auto known = embeddable_.find(key); known != embeddable_.end())
        return known->second;
    bool loaded = false;
    if (HPDF_Doc doc = HPDF_New(no_error, nullptr)) {
        loaded = load_font(doc, file) != nullptr;
        HPDF_Free(doc);
    }
    embeddable_.emplace(key, loaded);
    return loaded;
}

std::optional<FontFile> FallbackFonts::font_for(char32_t code, bool bold) {
    if (code > 0xFFFF)
        return std::nullopt;
    const auto key = std::make_pair(code, bold);
    if (const auto known = found_.find(key); known != found_.end())
        return known->second;
    std::optional<FontFile> found;
    for (const RankedFont& font : ranked(bold).fonts)
        if (FcCharSetHasChar(font.charset, code) && embeddable(font.file)) {
            found = font.file;
            break;
        }
    found_.emplace(key, found);
    return found;
}

FontLookup FallbackFonts::lookup(bool bold) {
    return [this, bold](char32_t code) { return font_for(code, bold); };
}

} // namespace panuvo
