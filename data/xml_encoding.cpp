#include "data/xml_encoding.h"

#include "data/xml_messages.h"

#include <QString>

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

Result<QByteArray> transcoded_to_utf8(QByteArrayView bytes, QStringDecoder& decoder) {
    const QString text = decoder(bytes);
    if (!decoder.hasError())
        return text.toUtf8();
    // The decoder puts a replacement character where it failed.
    qsizetype at = text.indexOf(QChar::ReplacementCharacter);
    if (at < 0)
        at = text.size();
    const qsizetype line_start = at > 0 ? text.lastIndexOf(u'\n', at - 1) + 1 : 0;
    return ReadError{positioned(INCORRECTLY_ENCODED, text.first(at).count(u'\n') + 1,
                                at - line_start)};
}

} // namespace panuvo
