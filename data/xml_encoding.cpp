#include "data/xml_encoding.h"

#include "data/xml_chars.h"
#include "data/xml_messages.h"

#include <QString>
#include <QtEndian>

namespace panuvo {

namespace {

// The place of a character in a document, as the reader counts it.
struct TextPlace {
    qint64 line = 1;
    qint64 column = 0;

    void pass(char32_t c) {
        if (c == u'\n') {
            ++line;
            column = 0;
        } else {
            ++column;
        }
    }
    QString fault() const { return positioned(INCORRECTLY_ENCODED, line, column); }
};

template <class Unit> Unit code_unit(const char* at, bool little_endian) {
    return little_endian ? qFromLittleEndian<Unit>(at) : qFromBigEndian<Unit>(at);
}

} // namespace

std::optional<QStringConverter::Encoding> unicode_encoding(QByteArrayView bytes) {
    const std::optional<QStringConverter::Encoding> encoding =
        QStringConverter::encodingForData(bytes, u'<');
    if (encoding == QStringConverter::Utf8)
        return std::nullopt;
    return encoding;
}

std::optional<QString> utf16_fault(QByteArrayView bytes, QStringConverter::Encoding encoding) {
    const bool little_endian = encoding == QStringConverter::Utf16LE;
    TextPlace place;
    for (qsizetype at = 0; at < bytes.size(); at += 2) {
        if (bytes.size() - at < 2)
            return place.fault();
        const char16_t unit = code_unit<quint16>(bytes.data() + at, little_endian);
        if (QChar::isLowSurrogate(unit))
            return place.fault();
        if (QChar::isHighSurrogate(unit)) {
            if (bytes.size() - at < 4 ||
                !QChar::isLowSurrogate(code_unit<quint16>(bytes.data() + at + 2, little_endian)))
                return place.fault();
            at += 2;
        }
        place.pass(unit);
    }
    return std::nullopt;
}

// Decoded here: Qt's decoder lets code points past U+10FFFF and a partial
// last one through. A surrogate is written as its three bytes, which the
// XML parser refuses as it does in UTF-8.
Result<QByteArray> utf32_to_utf8(QByteArrayView bytes, QStringConverter::Encoding encoding) {
    const bool little_endian = encoding == QStringConverter::Utf32LE;
    QByteArray utf8;
    utf8.reserve(bytes.size() / 4);
    TextPlace place;
    for (qsizetype at = 0; at < bytes.size(); at += 4) {
        if (bytes.size() - at < 4)
            return ReadError{place.fault()};
        const char32_t c = code_unit<quint32>(bytes.data() + at, little_endian);
        if (c > 0x10FFFF)
            return ReadError{place.fault()};
        append_utf8(utf8, c);
        place.pass(c);
    }
    return utf8;
}

QByteArray utf16_to_utf8(QByteArrayView bytes, QStringConverter::Encoding encoding) {
    QStringDecoder decoder(encoding, QStringConverter::Flag::ConvertInitialBom);
    return QString(decoder(bytes)).toUtf8();
}

QByteArray latin1_to_utf8(QByteArrayView bytes) {
    constexpr QByteArrayView MARK("\xEF\xBB\xBF");
    const bool marked = bytes.startsWith(MARK);
    QByteArray utf8 = marked ? MARK.toByteArray() : QByteArray();
    utf8 += QString::fromLatin1(marked ? bytes.sliced(MARK.size()) : bytes).toUtf8();
    return utf8;
}

Result<QByteArray> transcoded_to_utf8(QByteArrayView bytes, QStringDecoder& decoder) {
    const QString text = decoder(bytes);
    if (!decoder.hasError())
        return text.toUtf8();
    // The decoder puts a replacement character where it failed.
    TextPlace place;
    for (QChar c : text) {
        if (c == QChar::ReplacementCharacter)
            break;
        place.pass(c.unicode());
    }
    return ReadError{place.fault()};
}

} // namespace panuvo
