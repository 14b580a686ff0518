#include "worksheet/uncounted_note.h"

namespace panuvo {

namespace {

// By Lang: NL, FR, EN, DE, ES, IT.
constexpr PerLanguage<const char*> UNREADABLE_NOTE = per_language<const char*>(
    "geen getal: telt als 0", "pas un nombre : compte pour 0", "not a number: counts as 0",
    "keine Zahl: zählt als 0", "no es un número: cuenta como 0", "non è un numero: conta come 0");
constexpr PerLanguage<const char*> TOO_LARGE_NOTE = per_language<const char*>(
    "te groot: telt als 0", "trop grand : compte pour 0", "too large: counts as 0",
    "zu groß: zählt als 0", "demasiado grande: cuenta como 0", "troppo grande: conta come 0");
constexpr PerLanguage<const char*> NEGATIVE_NOTE = per_language<const char*>(
    "negatief: telt als 0", "négatif : compte pour 0", "negative: counts as 0",
    "negativ: zählt als 0", "negativo: cuenta como 0", "negativo: conta come 0");

} // namespace

QString uncounted_note(Lang lang, Uncounted why) {
    switch (why) {
    case Uncounted::unreadable:
        return QString::fromUtf8(UNREADABLE_NOTE[index_of(lang)]);
    case Uncounted::too_large:
        return QString::fromUtf8(TOO_LARGE_NOTE[index_of(lang)]);
    case Uncounted::negative:
        return QString::fromUtf8(NEGATIVE_NOTE[index_of(lang)]);
    case Uncounted::no:
        break;
    }
    return QString();
}

} // namespace panuvo
