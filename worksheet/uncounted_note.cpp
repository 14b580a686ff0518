#include "worksheet/uncounted_note.h"

#include <array>

namespace panuvo {

namespace {

// By Lang: NL, FR, EN, DE, ES, IT.
const std::array<const char*, 6> UNCOUNTED_NOTE{
    "geen getal: telt als 0",  "pas un nombre : compte pour 0",  "not a number: counts as 0",
    "keine Zahl: zählt als 0", "no es un número: cuenta como 0", "non è un numero: conta come 0"};

} // namespace

QString uncounted_note(Lang lang) {
    return QString::fromUtf8(UNCOUNTED_NOTE[index_of(lang)]);
}

} // namespace panuvo
