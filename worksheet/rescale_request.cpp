#include "worksheet/rescale_request.h"

#include "numbers/numbers.h"

#include <cmath>
#include <limits>

namespace panuvo {

namespace {

// A multiplier or divisor counts only when it reads as a number above 0.
std::optional<double> positive(const QString& text) {
    const std::optional<double> value = read_number(text);
    if (value && *value > 0)
        return value;
    return std::nullopt;
}

RescaleDecision fail(Key key, bool english = false) {
    return {key, english, 0};
}

// The total display as last calculated, unreadable text counting 0. A total
// that overflowed shows as the display number form of infinity ("inf", or
// "nan" after opposite overflows), which the number reading rule does not
// read: it is taken back as what it shows.
double displayed_total(const QString& display) {
    QString shown = display;
    shown.remove(QStringLiteral(" g"));
    const QString trimmed = shown.trimmed();
    for (const double special :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()})
        if (trimmed == display_number(special))
            return special;
    return read_number(shown).value_or(0.0);
}

// A new total that can be rescaled to: above 0, and finite, since an
// infinite one turns every amount into inf or nan.
bool usable_total(double total) {
    return std::isfinite(total) && total > 0;
}

} // namespace

RescaleDecision decide_rescale(const RescaleRequest& request) {
    double sum = 0;
    bool per_piece = false;
    for (int i = 0; i < RescaleRequest::PIECE_ROWS; ++i) {
        const std::optional<double> count = read_number(request.counts[i]);
        const std::optional<double> weight = read_number(request.weights[i]);
        if (!count || !weight || *count < 0 || *weight < 0)
            continue; // an unreadable or negative side skips the whole line
        if (*count != 0 || *weight != 0)
            per_piece = true;
        sum += *count * *weight;
    }
    const std::optional<double> multiplier = positive(request.multiplier);
    const std::optional<double> divisor = positive(request.divisor);

    if (per_piece && (multiplier || divisor))
        return fail(Key::error_combination, true);
    if (multiplier && divisor)
        return fail(Key::error_multiply_divide);
    if (per_piece)
        return usable_total(sum) ? RescaleDecision{std::nullopt, false, sum}
                                 : fail(Key::error_value);

    // A current total that is not finite (one that overflowed, of either
    // sign) gives a new total that is not finite either, refused below.
    const double current = displayed_total(request.total_display);
    if (std::isfinite(current) && current <= 0)
        return fail(Key::error_zero);
    const double new_total = current * multiplier.value_or(1.0) / divisor.value_or(1.0);
    if (!usable_total(new_total))
        return fail(Key::error_value);
    return {std::nullopt, false, new_total};
}

} // namespace panuvo
