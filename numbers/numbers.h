#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// The number rules every field, data file and output shares. All of them are
// independent of the process locale.
namespace panuvo {

// A number as the user types it: commas become points first, so "1,5" is 1.5.
// Unreadable text (empty, letters, thousands separators, infinity, NaN, a
// value too large for a double) gives nothing; number_too_large tells the
// last case from the others.
std::optional<double> read_number(QStringView text);

// A number as the data files write it: like read_number, but a comma makes
// the text unreadable.
std::optional<double> read_plain_number(QStringView text);

// Whether `text` has the form of a number, read as read_number (or
// read_plain_number) reads it, whose value lies beyond the largest double:
// "1.8e308", "-1e400", 400 digits. Such a text is a number too large, not a
// text that is no number; the readers above give nothing for it all the same.
bool number_too_large(QStringView text);
bool plain_number_too_large(QStringView text);

// Shortest digits that read back to the same double: "500.0", "12.5",
// "0.3"; exponent form below 1e-4 and from 1e16 on ("1.5e-05", "1e+16").
QString display_number(double value);

// The exact value of `value` rounded to two decimals, ties to even, as the
// nearest double: 2.675 -> 2.67 (it is stored as 2.67499...), 0.125 -> 0.12.
double round2(double value);

// Exactly two decimals, never an exponent: 250 -> "250.00".
QString two_decimals(double value);

} // namespace panuvo
