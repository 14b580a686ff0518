#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringConverter>
#include <optional>

namespace panuvo {

// The documents that the XML parser does not decode itself are decoded here
// and handed to it as UTF-8. A character that cannot be decoded ends the
// UTF-8 with a byte that UTF-8 never holds, so the parser refuses the
// document at that character, with its own message and place, unless it
// found an earlier fault.

// UTF-16 or UTF-32 of that order, as XML tells them by a byte-order mark or
// a first character '<', or nothing for an encoding of one byte per ASCII
// character.
std::optional<QStringConverter::Encoding> unicode_encoding(QByteArrayView bytes);

// UTF-16 `bytes` in that `encoding` as UTF-8 when they hold a code unit
// that begins no character (a surrogate without its pair, or half a code
// unit at the end), which the parser would take in with the next one;
// nothing when they can be read as they are.
std::optional<QByteArray> faulty_utf16_to_utf8(QByteArrayView bytes,
                                               QStringConverter::Encoding encoding);

// UTF-32 `bytes` in that `encoding` as UTF-8, a byte-order mark too. A code
// unit past U+10FFFF or a partial last one cannot be decoded.
QByteArray utf32_to_utf8(QByteArrayView bytes, QStringConverter::Encoding encoding);

// `bytes` decoded by `decoder` (stateless, so that a partial character at
// the end is a fault) of the encoding the document names `declared`, as
// UTF-8. A byte that the encoding leaves undefined cannot be decoded,
// although Qt's decoder passes some of them through as C1 controls: in
// windows-1252, 0x81, 0x8D, 0x8F, 0x90 and 0x9D come out as U+0081 and so
// on. Only the ISO 8859 encodings give the bytes 0x80 to 0x9F to those
// controls; in any other encoding a C1 control is such an undefined byte.
QByteArray decoded_to_utf8(QByteArrayView bytes, QStringDecoder& decoder, QByteArrayView declared);

} // namespace panuvo
