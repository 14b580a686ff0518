#pragma once

#include <QString>
#include <array>
#include <charconv>

namespace panuvo::testing {

// The number rules by their definitions, through the standard conversions,
// for checking the program's own ways to the same results: the exact value in
// fixed notation with two decimals read back, and the shortest digits in
// plain notation with at least one decimal.
inline double round2_by_definition(double value) {
    std::array<char, 400> buf{};
    const char* end =
        std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed, 2).ptr;
    double rounded = 0;
    std::from_chars(buf.data(), end, rounded);
    return rounded;
}

inline QString plain_display_by_definition(double value) {
    std::array<char, 400> buf{};
    const char* end =
        std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed).ptr;
    QString text = QString::fromLatin1(buf.data(), end - buf.data());
    return text.contains(u'.') ? text : text + QStringLiteral(".0");
}

} // namespace panuvo::testing
