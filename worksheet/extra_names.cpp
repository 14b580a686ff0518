/*
 * Gives the extra rows their names per language, picking a word from a table by `index_of`.
 */
#include "worksheet/extra_names.h"

namespace panuvo {

namespace {

// By Lang: NL, FR, EN, DE, ES, IT.
constexpr PerLanguage<const char16_t*> EXTRA_WORDS = per_language<const char16_t*>(
    u"extra ", u"supplémentaire ", u"extra ", u"zusätzlich ", u"extra ", u"extra ");

constexpr PerLanguage<const char16_t*> CREAM_NAMES = per_language<const char16_t*>(
    u"Room (g)", u"Crème (g)", u"Cream (g)", u"Sahne (g)", u"Nata (g)", u"Panna (g)");

} // namespace

QString default_extra_name(Lang lang, int row) {
    // The row number becomes a single character, '0' plus `row`, so 2 gives "2" and `row` must
    // stay below 10.
    return QString::fromUtf16(EXTRA_WORDS[index_of(lang)]) + QChar(u'0' + row);
}

QString cream_name(Lang lang) {
    return QString::fromUtf16(CREAM_NAMES[index_of(lang)]);
}

} // namespace panuvo
