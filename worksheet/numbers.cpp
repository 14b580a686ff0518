/*
 * Converts between text and doubles in both directions, independent of the locale. Reading trims
 * the text, checks it against a strict grammar and only then hands it to `from_chars`, so a value
 * that is read is finite. Writing starts from `to_chars`: `display_number` lays out the shortest
 * digits itself, while `round2` and `two_decimals` go through fixed notation.
 */
#include "worksheet/numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace panuvo {

namespace {

// ASCII digits only: `QChar::isDigit` would also accept digits of other scripts, which the Latin-1
// conversion in `parse` cannot carry.
bool is_digit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Checks the grammar  [+-]? (digits [. digits?] | . digits) ([eE] [+-]? digits)?
// on `s` (already trimmed) and returns the decimal exponent of its leading
// digit, which tells an overflow from an underflow.
std::optional<long> check_grammar(QStringView s) {
    qsizetype i = 0;
    const qsizetype n = s.size();
    if (i < n && (s[i] == u'+' || s[i] == u'-'))
        ++i;
    qsizetype int_digits = 0, leading_zeros = 0, frac_zeros = 0;
    bool seen_nonzero = false;
    for (; i < n && is_digit(s[i]); ++i, ++int_digits) {
        if (!seen_nonzero && s[i] == u'0')
            ++leading_zeros;
        else
            seen_nonzero = true;
    }
    qsizetype frac_digits = 0;
    if (i < n && s[i] == u'.') {
        for (++i; i < n && is_digit(s[i]); ++i, ++frac_digits)
            if (!seen_nonzero && s[i] == u'0')
                ++frac_zeros;
            else
                seen_nonzero = true;
    }
    // At least one digit is needed on either side of the point: "5." and ".5" pass, "." and "+" do
    // not.
    if (int_digits + frac_digits == 0)
        return std::nullopt;
    long exponent = 0;
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        ++i;
        bool negative = false;
        if (i < n && (s[i] == u'+' || s[i] == u'-'))
            negative = s[i++] == u'-';
        const qsizetype start = i;
        // Once the exponent reaches 100000, further digits are passed over but not added, so it
        // cannot overflow and the text is still read to its end.
        for (; i < n && is_digit(s[i]); ++i)
            if (exponent < 100000)
                exponent = exponent * 10 + (s[i].unicode() - u'0');
        if (i == start)
            return std::nullopt;
        if (negative)
            exponent = -exponent;
    }
    if (i != n)
        return std::nullopt;
    // "250" gives 3, "0.05" gives -1 from its one zero after the point, and "1e400" gives 1 + 400
    // = 401.
    const long magnitude =
        int_digits > leading_zeros ? long(int_digits - leading_zeros) : -long(frac_zeros);
    return magnitude + exponent;
}

std::optional<double> parse(QStringView text) {
    const QStringView s = text.trimmed();
    const std::optional<long> magnitude = check_grammar(s);
    if (!magnitude)
        return std::nullopt;
    // from_chars takes no leading '+'; the grammar check left only ASCII.
    const QStringView body = s.startsWith(u'+') ? s.mid(1) : s;
    const std::string ascii = body.toLatin1().toStdString();
    double value = 0;
    const auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // The error code does not tell too large from too small: "1e400" has magnitude 401 and is
        // refused, "1e-400" has -399 and becomes a zero that keeps its sign.
        if (*magnitude > 0)
            return std::nullopt; // beyond the largest double
        return ascii.front() == '-' ? -0.0 : 0.0;
    }
    if (ec != std::errc() || end != ascii.data() + ascii.size())
        return std::nullopt;
    return value;
}

} // namespace

// A comma serves as decimal point: "1,5" reads as 1.5, while "1,000.5" ends up with two points and
// is refused.
std::optional<double> read_number(QStringView text) {
    if (!text.contains(u','))
        return parse(text);
    QString replaced = text.toString();
    replaced.replace(u',', u'.');
    return parse(replaced);
}

std::optional<double> read_plain_number(QStringView text) {
    return parse(text);
}

QString display_number(double value) {
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
    // Shortest round-trip digits, always in scientific form: "d.ddde±x".
    std::array<char, 64> buf{};
    const auto res =
        std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific);
    const std::string sci(buf.data(), res.ptr);
    const auto e_pos = sci.find('e');
    const bool negative = sci.front() == '-';
    std::string digits;
    for (char c : sci.substr(0, e_pos))
        if (c >= '0' && c <= '9')
            digits += c;
    const int exponent = std::stoi(sci.substr(e_pos + 1));
    std::string out = negative ? "-" : "";
    // Negative zero keeps its sign and shows as "-0.0".
    if (value == 0) {
        out += "0.0";
    } else if (exponent >= -4 && exponent < 16) {
        if (exponent < 0) {
            // 0.05 has digits "5" and exponent -2, so one zero goes between the point and the
            // digits.
            out += "0." + std::string(-exponent - 1, '0') + digits;
        } else {
            // 734.5 has digits "7345" and exponent 2, so three go before the point. 250 has only
            // "25" and is filled up with a zero to "250.0".
            const std::size_t int_len = exponent + 1;
            if (digits.size() <= int_len)
                out += digits + std::string(int_len - digits.size(), '0') + ".0";
            else
                out += digits.substr(0, int_len) + "." + digits.substr(int_len);
        }
    } else {
        out += digits.substr(0, 1);
        if (digits.size() > 1)
            out += "." + digits.substr(1);
        const int abs_exp = std::abs(exponent);
        out += exponent < 0 ? "e-" : "e+";
        if (abs_exp < 10)
            out += '0';
        out += std::to_string(abs_exp);
    }
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

namespace {
// Fixed notation with two decimals of the exact value, ties to even. The
// widest double has 309 integer digits.
std::string fixed2(double value) {
    std::array<char, 400> buf{};
    const auto res =
        std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed, 2);
    return std::string(buf.data(), res.ptr);
}
} // namespace

// Rounds through text, on the exact binary value: 2.675 is stored slightly below that number and
// gives 2.67.
double round2(double value) {
    if (!std::isfinite(value))
        return value;
    const std::string text = fixed2(value);
    double rounded = 0;
    std::from_chars(text.data(), text.data() + text.size(), rounded);
    return rounded;
}

QString two_decimals(double value) {
    if (!std::isfinite(value))
        return display_number(value);
    return QString::fromStdString(fixed2(round2(value)));
}

} // namespace panuvo
