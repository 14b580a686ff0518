#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace panuvo {

// The six interface languages. The numeric order is the order of LANGUAGES,
// so a Lang can index per-language tables directly.
enum class Lang { NL, FR, EN, DE, ES, IT };

inline constexpr std::array LANGUAGES{Lang::NL, Lang::FR, Lang::EN, Lang::DE, Lang::ES, Lang::IT};
inline constexpr std::size_t LANGUAGE_COUNT = LANGUAGES.size();

// One value per language, indexed by index_of(lang).
template <class T> using PerLanguage = std::array<T, LANGUAGE_COUNT>;

// A per-language table written out in the order of LANGUAGES. Unlike a
// braced list, which fills missing entries with nulls and zeros, a table with
// one entry too few or too many does not compile: a new language is named at
// every table that needs its entry.
template <class T, class... Values> constexpr PerLanguage<T> per_language(Values&&... values) {
    static_assert(sizeof...(Values) == LANGUAGE_COUNT,
                  "a per-language table needs one entry for each language of LANGUAGES");
    return PerLanguage<T>{T(std::forward<Values>(values))...};
}

constexpr int index_of(Lang lang) {
    return static_cast<int>(lang);
}

// "NL", "FR", ...
QString code_of(Lang lang);

// The language whose code is exactly `code` (case matters), if any.
std::optional<Lang> lang_from_code(QStringView code);
// The same for a code in UTF-8, as a data file holds it.
std::optional<Lang> lang_from_code(std::string_view utf8_code);

} // namespace panuvo
