#pragma once

#include "data/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringConverter>
#include <optional>

namespace panuvo {

// UTF-32, which the XML parser does not read: told by a byte-order mark or
// by a first character '<'.
std::optional<QStringConverter::Encoding> utf32_encoding(QByteArrayView bytes);

// Whether the XML parser reads `bytes` as UTF-16: told by a byte-order mark
// or by a first character '<'. Otherwise it reads them one byte per ASCII
// character.
bool in_utf16(QByteArrayView bytes);

// Whether the XML parser reads `bytes` as UTF-8 (or its subset US-ASCII):
// no UTF-16 byte-order mark or first '<' in UTF-16, and `declared`, the
// encoding the document declares, empty or one of those two.
bool read_as_utf8(QByteArrayView bytes, QByteArrayView declared);

// Whether the bytes from `at` on do not begin with a character in UTF-8: a
// stray or missing continuation byte, an overlong form, a surrogate, or a
// code point past U+10FFFF.
bool invalid_utf8_at(QByteArrayView bytes, qsizetype at);

// UTF-32 `bytes` in that `encoding` (a byte-order mark skipped) written as
// UTF-8, or the reader's message for the first code unit that is no
// character: a surrogate, one past U+10FFFF, or the bytes of a partial one.
Result<QByteArray> utf32_to_utf8(QByteArrayView bytes, QStringConverter::Encoding encoding);

// `bytes` decoded and written as UTF-8, or the reader's message for the
// first character that `decoder` could not decode.
Result<QByteArray> transcoded_to_utf8(QByteArrayView bytes, QStringDecoder& decoder);

} // namespace panuvo
