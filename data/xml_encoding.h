#pragma once

#include "data/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringConverter>
#include <optional>

namespace panuvo {

// UTF-16 or UTF-32, told as XML tells them: by a byte-order mark
// or by a first character '<'. Any other encoding has one byte per ASCII
// character.
std::optional<QStringConverter::Encoding> unicode_encoding(QByteArrayView bytes);

// The reader's message for the first code unit of UTF-16 `bytes` in that
// `encoding` that begins no character (a surrogate without its pair, or half
// a code unit at the end), or nothing.
std::optional<QString> utf16_fault(QByteArrayView bytes, QStringConverter::Encoding encoding);

// UTF-32 `bytes` in that `encoding` written as UTF-8, a byte-order mark too
// (the XML parser counts it as a column, as in the other encodings), or the
// reader's message for the first code unit past U+10FFFF or the bytes of a
// partial one.
Result<QByteArray> utf32_to_utf8(QByteArrayView bytes, QStringConverter::Encoding encoding);

// UTF-16 `bytes` in that `encoding`, in which utf16_fault found no fault,
// written as UTF-8, a byte-order mark too.
QByteArray utf16_to_utf8(QByteArrayView bytes, QStringConverter::Encoding encoding);

// ISO-8859-1 `bytes` written as UTF-8. A UTF-8 byte-order mark that begins
// them stays one: XML reads it before the declaration that names the
// encoding of the rest.
QByteArray latin1_to_utf8(QByteArrayView bytes);

// `bytes` decoded and written as UTF-8, or the reader's message for the
// first character that `decoder` could not decode.
Result<QByteArray> transcoded_to_utf8(QByteArrayView bytes, QStringDecoder& decoder);

} // namespace panuvo
