#pragma once

#include "data/conversions.h"
#include "texts/texts.h"
#include "worksheet/uncounted_amounts.h"

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace panuvo {

// One worksheet row as the fields hold it: its row name and its amount text.
struct RowText {
    QString name;
    QString text;
};

// An amount text as every total counts it, read once: its amount, with
// unreadable text, numbers too large for a double and negative numbers
// counting 0 (the text itself stays as typed), and why it counts for nothing
// although something was typed.
struct AmountReading {
    double amount = 0;
    Uncounted uncounted = Uncounted::no;
};
AmountReading read_amount(QStringView text);
// The reading of a text that reads as `number`.
AmountReading reading_of(double number);

// The amount a field counts for: read_amount's amount.
double amount_of(QStringView text);

// The conversion factor of the row named `name`: a row without one weighs
// its amount.
double factor_of(const QString& name, const ConversionMap& factors);

// The sum of the rows' weights in grams, each its amount times the row's
// conversion factor: from the texts and names, or from the rows' readings
// and factors in row order.
double sheet_total(const std::vector<RowText>& rows, const ConversionMap& factors);
double sheet_total(const std::vector<AmountReading>& amounts, const std::vector<double>& factors);

// What the new-total display shows for a total: rounded to two decimals, in
// display number form ("734.5"). The total display adds " g".
QString total_number_text(double total);

// The amounts after scaling every row so that the total becomes
// `new_total`, in row order, each rounded to two decimals and written in
// display number form, or the error to show instead: the total too large to
// compute (total_decision.h) when the current total is not a finite number;
// error_zero when it is 0; error_value when a scaled amount or the total of
// the scaled rows would not be finite (an overflow would write inf or nan
// into the sheet).
struct RescaledAmounts {
    std::optional<Key> error;
    bool total_too_large = false; // the error, when set
    std::vector<double> amounts;  // their texts: display_number of each
    double total = 0;             // the sheet total of the new texts
};
RescaledAmounts rescaled_amounts(const std::vector<RowText>& rows, const ConversionMap& factors,
                                 double new_total);
RescaledAmounts rescaled_amounts(const std::vector<AmountReading>& amounts,
                                 const std::vector<double>& factors, double new_total);

} // namespace panuvo
