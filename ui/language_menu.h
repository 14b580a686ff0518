#pragma once

#include "texts/language.h"

#include <QString>
#include <array>
#include <optional>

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

inline std::optional<Lang> language_of_menu_entry(const QString& display_name) {
    for (const LanguageMenuEntry& entry : LANGUAGE_MENU)
        if (display_name == QString::fromUtf8(entry.display_name))
            return entry.lang;
    return std::nullopt;
}

} // namespace panuvo
