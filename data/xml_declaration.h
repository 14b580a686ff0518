#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace panuvo {

// What the encoding that an XML declaration names means for the bytes in
// hand, which the parser reads as UTF-8.
enum class DeclaredEncoding {
    // The bytes are as read, one byte per ASCII character: UTF-8 unless the
    // declaration names another encoding.
    Decide,
    // The bytes were UTF-16 of that order, written here as UTF-8: the
    // declaration may name no 8-bit encoding.
    WasUtf16LE,
    WasUtf16BE,
    // The bytes were decoded from the encoding that decided them.
    Ignore,
};

// What the XML declaration at the start of a document says.
struct XmlDeclaration {
    std::string_view version;
    // The encoding it names, empty when it names none.
    std::string_view encoding;
    // Its bytes, through its "?>".
    std::size_t size = 0;
    // Where it stops being well-formed, from its '<', when it does.
    std::optional<std::size_t> fault_at;
};

// Reads the declaration that `bytes` begin with, "<?xml" and a blank: the
// version, then the encoding and standalone when given, in that order.
XmlDeclaration read_xml_declaration(std::string_view bytes);

// How the parser takes the encoding `name` that a declaration names.
enum class EncodingChoice {
    // The bytes in hand as they are.
    Utf8,
    // The bytes in hand, none of them past US-ASCII.
    AsciiOnly,
    // The bytes cannot be in that encoding.
    Incorrect,
    // The bytes must be decoded from that encoding first.
    Decode,
};
EncodingChoice choose_encoding(std::string_view name, DeclaredEncoding declared);

} // namespace panuvo
