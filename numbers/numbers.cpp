#include "numbers/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace panuvo {

namespace {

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
    if (int_digits + frac_digits == 0)
        return std::nullopt;
    long exponent = 0;
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        ++i;
        bool negative = false;
        if (i < n && (s[i] == u'+' || s[i] == u'-'))
            negative = s[i++] == u'-';
        const qsizetype start = i;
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
    const long magnitude =
        int_digits > leading_zeros ? long(int_digits - leading_zeros) : -long(frac_zeros);
    return magnitude + exponent;
}

// The characters of `s` as bytes, in `stack` when they fit, else in `heap`:
// the grammar check left only ASCII. A field is read at every calculation, so
// a short text costs no allocation.
std::string_view ascii_of(QStringView s, std::array<char, 64>& stack, std::string& heap) {
    char* out = stack.data();
    if (std::size_t(s.size()) > stack.size()) {
        heap.resize(std::size_t(s.size()));
        out = heap.data();
    }
    for (qsizetype i = 0; i < s.size(); ++i)
        out[i] = char(s[i].unicode());
    return {out, std::size_t(s.size())};
}

// A text of digits and points, such as every amount the program writes and
// most that are typed, read without the general checks. Empty when `text` is
// of another form, or longer than an amount needs to be.
//
// With at most 15 significant digits, which a double holds exactly, and at
// most 22 decimals, whose power of ten it holds exactly too, the quotient of
// the two is the nearest double to the decimal (one rounding, of the
// division). Longer digits go to from_chars, which reads digits with one
// point exactly and refuses the rest.
std::optional<double> parse_plain_decimal(QStringView text) {
    constexpr qsizetype LONGEST = 32;
    constexpr int EXACT_DIGITS = 15;
    constexpr std::array<double, 23> POWERS_OF_TEN = {
        1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (text.isEmpty() || text.size() > LONGEST)
        return std::nullopt;
    std::int64_t digits = 0;
    int significant = 0;
    int decimals = -1; // the digits after the point, once there is one
    for (const QChar c : text) {
        if (is_digit(c)) {
            if (significant < EXACT_DIGITS)
                digits = digits * 10 + (c.unicode() - u'0');
            significant += significant > 0 || c != u'0';
            decimals += decimals >= 0;
        } else if (c == u'.' && decimals < 0) {
            decimals = 0;
        } else {
            return std::nullopt;
        }
    }
    if (text.size() == (decimals >= 0 ? 1 : 0))
        return std::nullopt; // a lone point
    if (significant <= EXACT_DIGITS && decimals < int(POWERS_OF_TEN.size()))
        return double(digits) / POWERS_OF_TEN[std::size_t(std::max(decimals, 0))];
    std::array<char, LONGEST> ascii;
    for (qsizetype i = 0; i < text.size(); ++i)
        ascii[std::size_t(i)] = char(text[i].unicode());
    double value = 0;
    const char* end = ascii.data() + text.size();
    const auto [stop, ec] = std::from_chars(ascii.data(), end, value);
    if (ec != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// The general reading, of any text. A text of the number form whose value
// lies beyond the largest double sets `too_large`.
std::optional<double> parse(QStringView text, bool* too_large = nullptr) {
    const QStringView s = text.trimmed();
    const std::optional<long> magnitude = check_grammar(s);
    if (!magnitude)
        return std::nullopt;
    // from_chars takes no leading '+'.
    std::array<char, 64> stack;
    std::string heap;
    const std::string_view ascii = ascii_of(s.startsWith(u'+') ? s.mid(1) : s, stack, heap);
    double value = 0;
    const char* end = ascii.data() + ascii.size();
    const auto [stop, ec] = std::from_chars(ascii.data(), end, value);
    if (ec == std::errc::result_out_of_range) {
        if (*magnitude > 0) {
            if (too_large)
                *too_large = true;
            return std::nullopt;
        }
        return ascii.front() == '-' ? -0.0 : 0.0;
    }
    if (ec != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> read_number(QStringView text) {
    if (const std::optional<double> plain = parse_plain_decimal(text))
        return plain;
    if (!text.contains(u','))
        return parse(text);
    QString replaced = text.toString();
    replaced.replace(u',', u'.');
    return parse(replaced);
}

std::optional<double> read_plain_number(QStringView text) {
    if (const std::optional<double> plain = parse_plain_decimal(text))
        return plain;
    return parse(text);
}

bool plain_number_too_large(QStringView text) {
    bool too_large = false;
    parse(text, &too_large);
    return too_large;
}

bool number_too_large(QStringView text) {
    if (!text.contains(u','))
        return plain_number_too_large(text);
    QString replaced = text.toString();
    replaced.replace(u',', u'.');
    return plain_number_too_large(replaced);
}

namespace {

// A short piece of text built in place, without allocating: the longest
// display number, "-1.2345678901234567e-308", has 24 characters.
class ShortText {
public:
    void add(char c) { chars_[size_++] = c; }
    void add(std::string_view s) {
        s.copy(chars_.data() + size_, s.size());
        size_ += s.size();
    }
    void add_zeros(std::size_t count) {
        std::fill_n(chars_.data() + size_, count, '0');
        size_ += count;
    }
    QString text() const { return QString::fromLatin1(chars_.data(), qsizetype(size_)); }

private:
    std::array<char, 48> chars_{};
    std::size_t size_ = 0;
};

// `digits` in plain notation, the first at the decimal exponent `exponent`
// (-4 to 15), with at least one digit after the point.
void add_plain(ShortText& out, std::string_view digits, int exponent) {
    if (exponent < 0) {
        out.add("0.");
        out.add_zeros(std::size_t(-exponent - 1));
        out.add(digits);
        return;
    }
    const std::size_t int_len = std::size_t(exponent) + 1;
    if (digits.size() <= int_len) {
        out.add(digits);
        out.add_zeros(int_len - digits.size());
        out.add(".0");
    } else {
        out.add(digits.substr(0, int_len));
        out.add('.');
        out.add(digits.substr(int_len));
    }
}

void add_exponent_form(ShortText& out, std::string_view digits, int exponent) {
    out.add(digits[0]);
    if (digits.size() > 1) {
        out.add('.');
        out.add(digits.substr(1));
    }
    out.add(exponent < 0 ? "e-" : "e+");
    const int abs_exp = std::abs(exponent);
    if (abs_exp < 10)
        out.add('0');
    std::array<char, 8> exp_digits{};
    out.add({exp_digits.data(),
             std::to_chars(exp_digits.data(), exp_digits.data() + exp_digits.size(), abs_exp).ptr});
}

} // namespace

namespace {

// Every amount of the sheet below 1e13 with at most two decimals: the nearest
// double to a whole number of hundredths, |cents| < 1e15. Such a decimal has
// at most 15 significant digits, so it is the shortest one that reads back to
// its double (a double tells any two decimals of 15 digits apart), and it
// lies in the plain range. Multiplying by 100 misses the whole number by far
// less than a half: an ulp of the value is below 1/500 there.
constexpr double CENTS_BELOW = 1e13;

std::optional<double> whole_cents(double value) {
    if (!(std::fabs(value) < CENTS_BELOW))
        return std::nullopt;
    const double cents = std::rint(value * 100);
    if (cents / 100 != value)
        return std::nullopt;
    return cents;
}

// The cents in display number form: "500.0", "12.5", "0.05", "-0.0".
QString cents_text(double cents) {
    const auto whole = static_cast<long long>(std::fabs(cents));
    std::array<char, 24> buf{};
    char* out = buf.data();
    if (std::signbit(cents))
        *out++ = '-';
    out = std::to_chars(out, buf.data() + buf.size(), whole / 100).ptr;
    *out++ = '.';
    const int hundredths = int(whole % 100);
    *out++ = char('0' + hundredths / 10);
    if (hundredths % 10 != 0)
        *out++ = char('0' + hundredths % 10);
    return QString::fromLatin1(buf.data(), qsizetype(out - buf.data()));
}

} // namespace

QString display_number(double value) {
    if (const std::optional<double> cents = whole_cents(value))
        return cents_text(*cents);
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
    // Shortest round-trip digits, always in scientific form: "d.ddde±x".
    std::array<char, 32> buf{};
    const char* sci_end =
        std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific)
            .ptr;
    const std::string_view sci(buf.data(), std::size_t(sci_end - buf.data()));
    const std::size_t e_pos = sci.find('e');
    std::array<char, 24> digit_buf{};
    std::size_t digit_count = 0;
    for (char c : sci.substr(0, e_pos))
        if (c >= '0' && c <= '9')
            digit_buf[digit_count++] = c;
    const std::string_view digits(digit_buf.data(), digit_count);
    const std::string_view exponent_text = sci.substr(e_pos + 1);
    int exponent = 0;
    std::from_chars(exponent_text.data() + (exponent_text.front() == '+'),
                    exponent_text.data() + exponent_text.size(), exponent);
    ShortText out;
    if (sci.front() == '-')
        out.add('-');
    if (value == 0)
        out.add("0.0");
    else if (exponent >= -4 && exponent < 16)
        add_plain(out, digits, exponent);
    else
        add_exponent_form(out, digits, exponent);
    return out.text();
}

namespace {
// Fixed notation with two decimals of the exact value, ties to even, into
// `buf`. The widest double has 309 integer digits.
using FixedBuffer = std::array<char, 400>;
std::string_view fixed2(double value, FixedBuffer& buf) {
    const char* end =
        std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed, 2).ptr;
    return {buf.data(), std::size_t(end - buf.data())};
}
} // namespace

// The exact product value × 100 is p + error, with p the nearest double; p
// lies within 2^52, where a half is a multiple of p's ulp and the error at
// most half an ulp. So only a p at exactly a half needs the error to decide
// where the exact product lies, and the whole number of hundredths divided by
// 100 gives the nearest double to the decimal.
double round2(double value) {
    if (std::fabs(value) < CENTS_BELOW) {
        const double product = value * 100;
        const double error = std::fma(value, 100, -product);
        double cents = std::rint(product);
        const double off = product - cents;
        if (std::fabs(off) == 0.5 && error != 0 && (error > 0) == (off > 0))
            cents += off > 0 ? 1 : -1;
        return cents / 100;
    }
    if (!std::isfinite(value))
        return value;
    FixedBuffer buf;
    const std::string_view text = fixed2(value, buf);
    double rounded = 0;
    std::from_chars(text.data(), text.data() + text.size(), rounded);
    return rounded;
}

QString two_decimals(double value) {
    if (!std::isfinite(value))
        return display_number(value);
    FixedBuffer buf;
    const std::string_view text = fixed2(round2(value), buf);
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

} // namespace panuvo
