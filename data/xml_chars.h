#pragma once

#include <cstddef>
#include <cstdint>

namespace panuvo {

// A character decoded from UTF-8, with the number of bytes it took; `bytes`
// is 0 when the bytes at hand are no well-formed UTF-8 sequence (a stray or
// missing continuation byte, an overlong form, a surrogate, a code point
// past U+10FFFF, or a sequence cut short by the end).
struct Utf8Char {
    char32_t code = 0;
    int bytes = 0;
};

// The character that begins at `at`, before `end`, whose first byte is at
// least 0x80.
Utf8Char decode_utf8(const unsigned char* at, const unsigned char* end);

// Whether `c`, past ASCII, may begin an XML name or continue one. The sets
// are those of XML 1.0 before its fifth edition: letters, digits, combining
// marks and extenders of the basic plane as Unicode 2.0 classed them.
bool is_name_start_char(char32_t c);
bool is_name_char(char32_t c);

// Whether `c`, past ASCII, is a character of XML 1.0 (all of Unicode but
// surrogates, U+FFFE and U+FFFF).
inline bool is_xml_char(char32_t c) {
    return c != 0xFFFE && c != 0xFFFF;
}

// Whether the character reference `c` names a character of XML 1.0.
inline bool is_referable_char(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

} // namespace panuvo
