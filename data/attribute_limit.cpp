#include "data/attribute_limit.h"

#include <QString>
#include <QStringConverter>
#include <QStringView>

namespace panuvo {

namespace {

// The document as characters in which every markup character is itself:
// UTF-16 and UTF-32 (told by a byte-order mark or by the first '<') are
// decoded; any other encoding the reader takes keeps ASCII bytes as ASCII,
// so its bytes are taken one for one.
QString markup_view(const QByteArray& bytes) {
    const std::optional<QStringConverter::Encoding> encoding =
        QStringConverter::encodingForData(bytes, u'<');
    if (!encoding || *encoding == QStringConverter::Utf8)
        return QString::fromLatin1(bytes);
    QStringDecoder decode(*encoding);
    return decode(bytes);
}

qsizetype past(QStringView text, qsizetype from, QStringView end) {
    const qsizetype at = text.indexOf(end, from);
    return at < 0 ? text.size() : at + end.size();
}

// From just after a tag's '<' to its end; `equals` counts the '=' outside
// quoted values, one for each attribute. A '<' outside quotes ends the tag
// too: the reader refuses the document there.
qsizetype scan_tag(QStringView text, qsizetype i, int& equals) {
    QChar quote;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'=') {
            ++equals;
        } else if (c == u'>' || c == u'<') {
            return i;
        }
    }
    return i;
}

} // namespace

std::optional<qint64> overfull_tag_line(const QByteArray& bytes) {
    const QString text = markup_view(bytes);
    for (qsizetype i = text.indexOf(u'<'); i >= 0; i = text.indexOf(u'<', i)) {
        const QStringView rest = QStringView(text).sliced(i);
        if (rest.startsWith(u"<!--")) {
            i = past(text, i + 4, u"-->");
        } else if (rest.startsWith(u"<![CDATA[")) {
            i = past(text, i + 9, u"]]>");
        } else if (rest.startsWith(u"<?")) {
            i = past(text, i + 2, u"?>");
        } else {
            int equals = 0;
            const qsizetype start = i;
            i = scan_tag(text, i + 1, equals);
            if (equals > MAX_XML_ATTRIBUTES)
                return QStringView(text).first(start).count(u'\n') + 1;
        }
    }
    return std::nullopt;
}

} // namespace panuvo
