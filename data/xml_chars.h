#pragma once

#include <QtGlobal>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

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

namespace xml_bytes {
// Kinds of ASCII bytes, for the loops that pass over many of them.
enum ByteKind : std::uint8_t {
    NAME_START = 1,  // may begin a name
    NAME = 2,        // may continue a name
    TEXT = 4,        // stands for itself in character content
    VALUE = 8,       // stands for itself in an attribute value
    COMMENT = 16,    // stands for itself in a comment
    INSTRUCTION = 32 // stands for itself in a processing instruction
};

constexpr std::array<std::uint8_t, 256> xml_byte_kinds() {
    std::array<std::uint8_t, 256> kinds{};
    for (int c = 0x20; c < 0x80; ++c)
        kinds[c] = TEXT | VALUE | COMMENT | INSTRUCTION;
    for (int c : {'\t', '\n'})
        kinds[c] = TEXT | COMMENT | INSTRUCTION;
    kinds['\r'] = COMMENT | INSTRUCTION;
    for (int c : {'<', '&', ']'})
        kinds[c] &= ~TEXT;
    for (int c : {'<', '&', '"', '\''})
        kinds[c] &= ~VALUE;
    kinds['-'] &= ~COMMENT;
    kinds['?'] &= ~INSTRUCTION;
    for (int c = 'A'; c <= 'Z'; ++c)
        kinds[c] |= NAME_START | NAME;
    for (int c = 'a'; c <= 'z'; ++c)
        kinds[c] |= NAME_START | NAME;
    kinds['_'] |= NAME_START | NAME;
    for (int c = '0'; c <= '9'; ++c)
        kinds[c] |= NAME;
    kinds['-'] |= NAME;
    kinds['.'] |= NAME;
    return kinds;
}

inline constexpr std::array<std::uint8_t, 256> KINDS = xml_byte_kinds();

// White space as XML takes it.
inline bool is_space(unsigned char b) {
    return b == ' ' || b == '\t' || b == '\n' || b == '\r';
}

} // namespace xml_bytes

// Appends `c` in UTF-8 to `out`, a string of bytes.
template <class Bytes> void append_utf8(Bytes& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | c >> 6);
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | c >> 12);
        out += char(0x80 | (c >> 6 & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | c >> 18);
        out += char(0x80 | (c >> 12 & 0x3F));
        out += char(0x80 | (c >> 6 & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Whether `a` and `b` are the same ASCII but for letter case.
bool equal_ignoring_case(std::string_view a, std::string_view b);

// The line feeds from `begin` to `end`.
qint64 line_feeds(const unsigned char* begin, const unsigned char* end);

} // namespace panuvo
