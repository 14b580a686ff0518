#pragma once

#include "texts/language.h"

#include <algorithm>
#include <array>

namespace panuvo {

struct LanguageMenuEntry {
    const char* display_name; // UTF-8, the same in every language
    Lang lang;
};

// The language selector's entries, in the order it lists them.
inline constexpr std::array<LanguageMenuEntry, LANGUAGE_COUNT> LANGUAGE_MENU{{
    {"English", Lang::EN},
    {"Français", Lang::FR},
    {"Nederlands", Lang::NL},
    {"Deutsch", Lang::DE},
    {"Español", Lang::ES},
    {"Italiano", Lang::IT},
}};

// A braced list fills a missing entry with a null name and the first
// language, so a language left out shows here as one listed twice.
constexpr bool
lists_every_language_once(const std::array<LanguageMenuEntry, LANGUAGE_COUNT>& menu) {
    return std::all_of(LANGUAGES.begin(), LANGUAGES.end(), [&](Lang lang) {
        return std::count_if(menu.begin(), menu.end(),
                             [&](const LanguageMenuEntry& e) { return e.lang == lang; }) == 1;
    });
}
static_assert(lists_every_language_once(LANGUAGE_MENU),
              "the language selector needs one entry for each language of LANGUAGES");

} // namespace panuvo
