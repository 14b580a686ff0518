#include "worksheet/sheet_totals.h"

#include "numbers/numbers.h"

#include <cmath>

namespace panuvo {

double amount_of(QStringView text) {
    const double amount = read_number(text).value_or(0.0);
    return amount < 0 ? 0.0 : amount;
}

namespace {
// A row without a factor weighs its amount.
double factor_of(const RowText& row, const ConversionMap& factors) {
    return factors.value(row.name, 1.0);
}
} // namespace

// Most rows of a sheet hold 0, which weighs 0 whatever the (finite) factor:
// those need no look-up.
double weight_of(const RowText& row, const ConversionMap& factors) {
    const double amount = amount_of(row.text);
    return amount == 0 ? 0.0 : amount * factor_of(row, factors);
}

double sheet_total(const std::vector<RowText>& rows, const ConversionMap& factors) {
    double total = 0;
    for (const RowText& row : rows)
        total += weight_of(row, factors);
    return total;
}

QString total_number_text(double total) {
    return display_number(round2(total));
}

RescaledAmounts rescaled_amounts(const std::vector<RowText>& rows, const ConversionMap& factors,
                                 double new_total) {
    // Each text is read once: for the current total and for its new amount.
    std::vector<double> amounts;
    amounts.reserve(rows.size());
    double current = 0;
    for (const RowText& row : rows) {
        amounts.push_back(amount_of(row.text));
        current += amounts.back() * factor_of(row, factors);
    }
    if (!std::isfinite(current))
        return {std::nullopt, true, {}};
    if (current == 0)
        return {Key::error_zero, false, {}};
    // The factor scales the typed amounts; each weight is its amount times a
    // fixed factor, so the weights keep their proportions. A factor that is
    // not finite (from a new total that is not, or that overflows against a
    // tiny current total) makes every amount inf or nan, refused below.
    // The new weights may still add up past the largest double, by the
    // rounding of each product, when new_total is near it.
    const double scale = new_total / current;
    std::vector<QString> texts;
    texts.reserve(rows.size());
    double scaled_total = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double amount = amounts[i] * scale;
        if (!std::isfinite(amount))
            return {Key::error_value, false, {}};
        const double rounded = round2(amount);
        scaled_total += rounded * factor_of(rows[i], factors);
        if (!std::isfinite(scaled_total))
            return {Key::error_value, false, {}};
        texts.push_back(display_number(rounded));
    }
    return {std::nullopt, false, std::move(texts)};
}

} // namespace panuvo
