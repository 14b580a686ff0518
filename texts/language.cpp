/*
 * Converts between Lang and its two-letter code through one table, so both directions always
 * agree. Reading a code is a linear search that gives nullopt when no entry matches.
 */
#include "texts/language.h"

namespace panuvo {

namespace {
constexpr PerLanguage<std::string_view> CODES =
    per_language<std::string_view>("NL", "FR", "EN", "DE", "ES", "IT");
}

QString code_of(Lang lang) {
    const std::string_view code = CODES[index_of(lang)];
    return QString::fromLatin1(code.data(), qsizetype(code.size()));
}

std::optional<Lang> lang_from_code(QStringView code) {
    for (Lang lang : LANGUAGES)
        if (code == QLatin1StringView(CODES[index_of(lang)].data(),
                                      qsizetype(CODES[index_of(lang)].size())))
            return lang;
    return std::nullopt;
}

std::optional<Lang> lang_from_code(std::string_view utf8_code) {
    // This check comes first because the loop reads the first two bytes: an empty or one-byte code
    // would be read past its end, and "NLD" would pass as "NL".
    if (utf8_code.size() != 2)
        return std::nullopt;
    for (Lang lang : LANGUAGES) {
        const std::string_view code = CODES[index_of(lang)];
        if (utf8_code[0] == code[0] && utf8_code[1] == code[1])
            return lang;
    }
    return std::nullopt;
}

} // namespace panuvo
