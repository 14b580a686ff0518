#include "worksheet/uncounted_note.h"

namespace panuvo {

namespace {

// By Lang: NL, FR, EN, DE, ES, IT.
constexpr PerLanguage<const char*> UNCOUNTED_NOTE = per_language<const char*>(
    "geen getal: telt als 0", "pas un nombre : compte pour 0", "not a number: counts as 0",
    "keine Zahl: zählt als 0", "no es un número: cuenta como 0", "non è un numero: conta come 0");

} // namespace

QString uncounted_note(Lang lang) {
    return QString::fromUtf8(UNCOUNTED_NOTE[index_of(lang)]);
}

} // namespace panuvo
