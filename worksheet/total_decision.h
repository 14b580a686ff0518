#pragma once

#include "data/conversions.h"
#include "texts/language.h"
#include "worksheet/sheet_totals.h"

#include <QString>
#include <vector>

namespace panuvo {

// What calculating the total shows: the new-total display's text ("734.5";
// the total display adds " g"), or a refusal when the weights add up to no
// finite number. Every amount reads as a finite number, but 1e308 pieces of
// 50 g add up to infinity, and overflows of both signs (under a negative
// factor) to not-a-number; neither is ever shown, saved, printed or mailed.
struct TotalDecision {
    bool too_large = false;
    QString number_text; // when not too large
};
TotalDecision decide_total(const std::vector<RowText>& rows, const ConversionMap& factors);
// The same for a sheet total known already.
TotalDecision decide_total(double total);

// The message of the error box that refuses such a total.
QString total_too_large(Lang lang);

} // namespace panuvo
