/*
 * Decides whether a sheet total can be shown: a finite one becomes its number text, any other a
 * refusal, for which `total_too_large` has the message. The overload taking rows sums them and
 * passes the sum on, so both apply the same test.
 */
#include "worksheet/total_decision.h"

#include <cmath>

namespace panuvo {

namespace {

constexpr PerLanguage<const char*> TOTAL_TOO_LARGE = per_language<const char*>(
    "Het totaalgewicht is te groot om te berekenen. Controleer de hoeveelheden.",
    "Le poids total est trop grand pour être calculé. Vérifiez les quantités.",
    "The total weight is too large to compute. Check the amounts.",
    "Das Gesamtgewicht ist zu groß, um es zu berechnen. Prüfen Sie die Mengen.",
    "El peso total es demasiado grande para calcularlo. Compruebe las cantidades.",
    "Il peso totale è troppo grande per essere calcolato. Controlla le quantità.");

} // namespace

TotalDecision decide_total(const std::vector<RowText>& rows, const ConversionMap& factors) {
    return decide_total(sheet_total(rows, factors));
}

TotalDecision decide_total(double total) {
    // This catches nan as well as both infinities; the number text then stays empty.
    if (!std::isfinite(total))
        return {true, {}};
    return {false, total_number_text(total)};
}

QString total_too_large(Lang lang) {
    return QString::fromUtf8(TOTAL_TOO_LARGE[index_of(lang)]);
}

} // namespace panuvo
