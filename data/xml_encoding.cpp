#include "data/xml_encoding.h"

#include <QString>
#include <QtEndian>

namespace panuvo {

namespace {

// No UTF-8 sequence holds this byte.
constexpr char UNDECODABLE = '\xFF';

template <class Unit> Unit code_unit(const char* at, bool little_endian) {
    return little_endian ? qFromLittleEndian<Unit>(at) : qFromBigEndian<Unit>(at);
}

// A surrogate is written as its three bytes too, which the parser refuses as
// it does in UTF-8.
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

std::optional<QStringConverter::Encoding> unicode_encoding(QByteArrayView bytes) {
    const std::optional<QStringConverter::Encoding> encoding =
        QStringConverter::encodingForData(bytes, u'<');
    if (encoding == QStringConverter::Utf8)
        return std::nullopt;
    return encoding;
}

std::optional<QByteArray> faulty_utf16_to_utf8(QByteArrayView bytes,
                                               QStringConverter::Encoding encoding) {
    const bool little_endian = encoding == QStringConverter::Utf16LE;
    // A missing unit, as half a unit at the end, is taken for a surrogate
    // that has no pair.
    const auto unit = [&](qsizetype at) {
        return at + 2 <= bytes.size() ? code_unit<quint16>(bytes.data() + at, little_endian)
                                      : char16_t(0xD800);
    };
    for (qsizetype at = 0; at < bytes.size(); at += 2) {
        const char16_t first = unit(at);
        const bool paired = QChar::isHighSurrogate(first) && QChar::isLowSurrogate(unit(at + 2));
        if (paired)
            at += 2;
        else if (QChar::isSurrogate(first)) {
            QStringDecoder decoder(encoding, QStringConverter::Flag::ConvertInitialBom);
            return QString(decoder(bytes.first(at))).toUtf8() += UNDECODABLE;
        }
    }
    return std::nullopt;
}

// Decoded here: Qt's decoder lets code points past U+10FFFF and a partial
// last one through.
QByteArray utf32_to_utf8(QByteArrayView bytes, QStringConverter::Encoding encoding) {
    const bool little_endian = encoding == QStringConverter::Utf32LE;
    QByteArray utf8;
    utf8.reserve(bytes.size() / 4);
    for (qsizetype at = 0; at < bytes.size(); at += 4) {
        const char32_t c =
            bytes.size() - at < 4 ? 0x110000 : code_unit<quint32>(bytes.data() + at, little_endian);
        if (c > 0x10FFFF)
            return utf8 += UNDECODABLE;
        append_utf8(utf8, c);
    }
    return utf8;
}

namespace {

// Some encodings have no name of Qt's own ("windows-874", "iso-8859-11"):
// the document's name for them tells then.
bool defines_c1_controls(const QStringDecoder& decoder, QByteArrayView declared) {
    const char* const name = decoder.name();
    return (name ? QByteArrayView(name) : declared).contains("8859");
}

qsizetype first_c1_control(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i].unicode() >= 0x80 && text[i].unicode() <= 0x9F)
            return i;
    return -1;
}

} // namespace

QByteArray decoded_to_utf8(QByteArrayView bytes, QStringDecoder& decoder, QByteArrayView declared) {
    const QString text = decoder(bytes);
    // The decoder puts a replacement character where it failed.
    qsizetype fault = decoder.hasError() ? text.indexOf(QChar::ReplacementCharacter) : -1;
    if (!defines_c1_controls(decoder, declared))
        if (const qsizetype undefined = first_c1_control(text);
            undefined >= 0 && (fault < 0 || undefined < fault))
            fault = undefined;
    if (fault < 0 && !decoder.hasError())
        return text.toUtf8();
    return (fault < 0 ? text : text.first(fault)).toUtf8() += UNDECODABLE;
}

} // namespace panuvo
