#include "sharing/winansi.h"

#include <QList>

#include <array>
#include <optional>

namespace panuvo {

namespace {

// The code points of bytes 0x80 to 0x9F; 0 where Windows-1252 leaves the
// byte undefined.
constexpr std::array<char32_t, 32> HIGH_CONTROLS{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

std::optional<char> winansi_byte(char32_t code) {
    if ((code >= 0x01 && code <= 0x7F) || (code >= 0xA0 && code <= 0xFF))
        return static_cast<char>(code);
    for (std::size_t i = 0; i < HIGH_CONTROLS.size(); ++i)
        if (HIGH_CONTROLS[i] != 0 && HIGH_CONTROLS[i] == code)
            return static_cast<char>(0x80 + i);
    return std::nullopt;
}

} // namespace

bool in_winansi(char32_t code) {
    return winansi_byte(code).has_value();
}

QByteArray to_winansi(const QString& text) {
    // toUcs4 joins surrogate pairs, so a character outside the BMP gives one
    // '?', and turns a lone surrogate into U+FFFD, which also gives '?'.
    QByteArray bytes;
    for (const uint code : text.toUcs4())
        bytes += winansi_byte(code).value_or('?');
    return bytes;
}

} // namespace panuvo
