#pragma once

#include "texts/texts.h"

#include <QString>
#include <array>
#include <optional>

namespace panuvo {

// What the multiplication window's fields hold when Enter is pressed.
struct RescaleRequest {
    static constexpr int PIECE_ROWS = 7;
    std::array<QString, PIECE_ROWS> counts;  // pieces per row
    std::array<QString, PIECE_ROWS> weights; // grams per piece
    QString multiplier;
    QString divisor;
    QString total_display; // the total display's text, e.g. "734.5 g"
};

// Either a new total to rescale to, or the error to show instead.
struct RescaleDecision {
    std::optional<Key> error;
    // The combination error is always told in English, whatever the
    // interface language.
    bool error_in_english = false;
    double new_total = 0;
};

// Decides which rescale the fields ask for: per-piece lines, or the
// displayed total multiplied or divided, refusing the mixtures and any
// total that is not a finite number (an overflow): error_value.
RescaleDecision decide_rescale(const RescaleRequest& request);

} // namespace panuvo
