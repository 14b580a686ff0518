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

// per_language<T>(nl, fr, en, de, es, it): a per-language table written out
// in the order of LANGUAGES. Unlike a braced list, which fills missing
// entries with nulls and zeros, a table with one entry too few or too many
// does not compile, and the compiler names each such table: the call has
// exactly one parameter per language, not a count checked once per set of
// argument types.
template <class T, class Indices = std::make_index_sequence<LANGUAGE_COUNT>>
struct PerLanguageTable;
template <class T, std::size_t... I> struct PerLanguageTable<T, std::index_sequence<I...>> {
    template <std::size_t> using Entry = T;
    constexpr PerLanguage<T>
    operator()(Entry<I>... one_entry_for_each_language_of_LANGUAGES) const {
        return {one_entry_for_each_language_of_LANGUAGES...};
    }
};
template <class T> inline constexpr PerLanguageTable<T> per_language{};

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
