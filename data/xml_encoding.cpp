#include "data/xml_encoding.h"

#include "data/xml_messages.h"

#include <QString>
#include <QtEndian>

namespace panuvo {

std::optional<QStringConverter::Encoding> utf32_encoding(QByteArrayView bytes) {
    const std::optional<QStringConverter::Encoding> encoding =
        QStringConverter::encodingForData(bytes, u'<');
    if (encoding == QStringConverter::Utf32LE || encoding == QStringConverter::Utf32BE)
        return encoding;
    return std::nullopt;
}

bool in_utf16(QByteArrayView bytes) {
    const std::optional<QStringConverter::Encoding> encoding =
        QStringConverter::encodingForData(bytes, u'<');
    return encoding == QStringConverter::Utf16LE || encoding == QStringConverter::Utf16BE;
}

bool read_as_utf8(QByteArrayView bytes, QByteArrayView declared) {
    if (in_utf16(bytes))
        return false;
    const QByteArray name = declared.toByteArray();
    return name.isEmpty() || name.compare("UTF-8", Qt::CaseInsensitive) == 0 ||
           name.compare("US-ASCII", Qt::CaseInsensitive) == 0;
}

namespace {

// The length of the UTF-8 sequence that `lead` begins, or 0 for a byte
// that begins none.
int sequence_length(uchar lead) {
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

} // namespace

bool invalid_utf8_at(QByteArrayView bytes, qsizetype at) {
    if (at < 0 || at >= bytes.size())
        return false;
    const int length = sequence_length(uchar(bytes[at]));
    if (length == 0 || at + length > bytes.size())
        return true;
    QStringDecoder decode(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString character = decode(bytes.sliced(at, length));
    return decode.hasError();
}

namespace {

void append_utf8(QByteArray& utf8, char32_t c) {
    if (c < 0x80) {
        utf8 += char(c);
    } else if (c < 0x800) {
        utf8 += char(0xC0 | c >> 6);
        utf8 += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        utf8 += char(0xE0 | c >> 12);
        utf8 += char(0x80 | (c >> 6 & 0x3F));
        utf8 += char(0x80 | (c & 0x3F));
    } else {
        utf8 += char(0xF0 | c >> 18);
        utf8 += char(0x80 | (c >> 12 & 0x3F));
        utf8 += char(0x80 | (c >> 6 & 0x3F));
        utf8 += char(0x80 | (c & 0x3F));
    }
}

} // namespace

// Decoded here: Qt's decoder lets surrogates, code points past U+10FFFF and a
// partial last one through.
Result<QByteArray> utf32_to_utf8(QByteArrayView bytes, QStringConverter::Encoding encoding) {
    const bool little_endian = encoding == QStringConverter::Utf32LE;
    QByteArray utf8;
    utf8.reserve(bytes.size() / 4);
    qint64 line = 1;
    qint64 column = 0;
    for (qsizetype at = 0; at < bytes.size(); at += 4) {
        const char32_t c = bytes.size() - at < 4 ? char32_t(-1)
                           : little_endian       ? qFromLittleEndian<quint32>(bytes.data() + at)
                                                 : qFromBigEndian<quint32>(bytes.data() + at);
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return ReadError{positioned(INCORRECTLY_ENCODED, line, column)};
        if (at == 0 && c == 0xFEFF)
            continue;
        append_utf8(utf8, c);
        if (c == u'\n') {
            ++line;
            column = 0;
        } else {
            ++column;
        }
    }
    return utf8;
}

Result<QByteArray> transcoded_to_utf8(QByteArrayView bytes, QStringDecoder& decoder) {
    const QString text = decoder(bytes);
    if (!decoder.hasError())
        return text.toUtf8();
    // The decoder puts a replacement character where it failed.
    qsizetype at = text.indexOf(QChar::ReplacementCharacter);
    if (at < 0)
        at = text.size();
    const qsizetype line_start = at > 0 ? text.lastIndexOf(u'\n', at - 1) + 1 : 0;
    return ReadError{
        positioned(INCORRECTLY_ENCODED, text.first(at).count(u'\n') + 1, at - line_start)};
}

} // namespace panuvo
