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
    // Each text is read once, and each factor looked up once: for the
    // current total and for the new one.
    std::vector<double> amounts;
    std::vector<double> row_factors;
    amounts.reserve(rows.size());
    row_factors.reserve(rows.size());
    double current = 0;
    for (const RowText& row : rows) {
        const double amount = amount_of(row.text);
        row_factors.push_back(amount == 0 ? 1.0 : factor_of(row, factors));
        amounts.push_back(amount);
        current += amount * row_factors.back();
    }
    if (!std::isfinite(current))
        return {std::nullopt, true, {}, {}, 0};
    if (current == 0)
        return {Key::error_zero, false, {}, {}, 0};
    // The factor scales the typed amounts; each weight is its amount times a
    // fixed factor, so the weights keep their proportions. A factor that is
    // not finite (from a new total that is not, or that overflows against a
    // tiny current total) makes every amount inf or nan, refused below.
    // The new weights may still add up past the largest double, by the
    // rounding of each product, when new_total is near it. The new total
    // counts each row as its new text reads, as every total does: under a
    // negative factor a scaled amount may be negative and count 0.
    const double scale = new_total / current;
    RescaledAmounts rescaled;
    rescaled.texts.reserve(rows.size());
    double total = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double amount = amounts[i] * scale;
        if (!std::isfinite(amount))
            return {Key::error_value, false, {}, {}, 0};
        amounts[i] = round2(amount);
        if (amounts[i] > 0)
            total += amounts[i] * row_factors[i];
        if (!std::isfinite(total))
            return {Key::error_value, false, {}, {}, 0};
        rescaled.texts.push_back(display_number(amounts[i]));
    }
    rescaled.amounts = std::move(amounts);
    rescaled.total = total;
    return rescaled;
}

} // namespace panuvo
