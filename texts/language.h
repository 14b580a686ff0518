#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <optional>
#include <string_view>

namespace panuvo {

// The six interface languages. The numeric order is the order of LANGUAGES,
// so a Lang can index per-language tables directly.
enum class Lang { NL, FR, EN, DE, ES, IT };

inline constexpr std::array<Lang, 6> LANGUAGES{Lang::NL, Lang::FR, Lang::EN,
                                               Lang::DE, Lang::ES, Lang::IT};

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
