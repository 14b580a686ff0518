#include "worksheet/sheet_totals.h"

#include "numbers/numbers.h"

#include <cmath>

namespace panuvo {

AmountReading read_amount(QStringView text) {
    if (const std::optional<double> number = read_number(text))
        return reading_of(*number);
    if (number_too_large(text))
        return {0.0, Uncounted::too_large};
    return {0.0, text.trimmed().isEmpty() ? Uncounted::no : Uncounted::unreadable};
}

AmountReading reading_of(double number) {
    return {number < 0 ? 0.0 : number, uncounted_number(number)};
}

double amount_of(QStringView text) {
    return read_amount(text).amount;
}

double factor_of(const QString& name, const ConversionMap& factors) {
    return factors.value(name, 1.0);
}

namespace {

struct ReadRows {
    std::vector<AmountReading> amounts;
    std::vector<double> factors;
};

// Most rows of a sheet hold 0, which weighs 0 whatever the (finite) factor:
// those need no look-up.
ReadRows read_rows(const std::vector<RowText>& rows, const ConversionMap& factors) {
    ReadRows read;
    read.amounts.reserve(rows.size());
    read.factors.reserve(rows.size());
    for (const RowText& row : rows) {
        read.amounts.push_back(read_amount(row.text));
        read.factors.push_back(read.amounts.back().amount == 0 ? 1.0
                                                               : factor_of(row.name, factors));
    }
    return read;
}

} // namespace

double sheet_total(const std::vector<RowText>& rows, const ConversionMap& factors) {
    const ReadRows read = read_rows(rows, factors);
    return sheet_total(read.amounts, read.factors);
}

// A row holding 0 weighs 0, whatever its (finite) factor.
double sheet_total(const std::vector<AmountReading>& amounts, const std::vector<double>& factors) {
    double total = 0;
    for (std::size_t i = 0; i < amounts.size(); ++i)
        if (amounts[i].amount != 0)
            total += amounts[i].amount * factors[i];
    return total;
}

QString total_number_text(double total) {
    return display_number(round2(total));
}

RescaledAmounts rescaled_amounts(const std::vector<RowText>& rows, const ConversionMap& factors,
                                 double new_total) {
    const ReadRows read = read_rows(rows, factors);
    return rescaled_amounts(read.amounts, read.factors, new_total);
}

RescaledAmounts rescaled_amounts(const std::vector<AmountReading>& amounts,
                                 const std::vector<double>& factors, double new_total) {
    const double current = sheet_total(amounts, factors);
    if (!std::isfinite(current))
        return {std::nullopt, true, {}, 0};
    if (current == 0)
        return {Key::error_zero, false, {}, 0};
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
    rescaled.amounts.reserve(amounts.size());
    double total = 0;
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        const double amount = amounts[i].amount * scale;
        if (!std::isfinite(amount))
            return {Key::error_value, false, {}, 0};
        const double rounded = round2(amount);
        if (rounded > 0)
            total += rounded * factors[i];
        if (!std::isfinite(total))
            return {Key::error_value, false, {}, 0};
        rescaled.amounts.push_back(rounded);
    }
    rescaled.total = total;
    return rescaled;
}

} // namespace panuvo
