#pragma once

#include "texts/language.h"

#include <array>

namespace panuvo {

struct LanguageMenuEntry {
    const char* display_name; // UTF-8, the same in every language
    Lang lang;
};

// The language selector's entries, in the order it lists them.
inline constexpr std::array<LanguageMenuEntry, 6> LANGUAGE_MENU{{
    {"English", Lang::EN},
    {"Français", Lang::FR},
    {"Nederlands", Lang::NL},
    {"Deutsch", Lang::DE},
    {"Español", Lang::ES},
    {"Italiano", Lang::IT},
}};

} // namespace panuvo
