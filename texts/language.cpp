#include "texts/language.h"

namespace panuvo {

namespace {
constexpr std::array<const char*, 6> CODES{"NL", "FR", "EN", "DE", "ES", "IT"};
}

QString code_of(Lang lang) {
    return QString::fromLatin1(CODES[index_of(lang)]);
}

std::optional<Lang> lang_from_code(QStringView code) {
    for (Lang lang : LANGUAGES)
        if (code == QLatin1String(CODES[index_of(lang)]))
            return lang;
    return std::nullopt;
}

} // namespace panuvo
