/*
 * Prepares text from data files for messages, walking it by whole characters so that a surrogate
 * pair is kept and counted as one. The cut comes before the escaping, so a written-out code point
 * is never split and counts as one character of the limit.
 */
#include "data/message_text.h"

namespace panuvo {

namespace {

// The UTF-16 units of the character at `i`: 2 for a surrogate pair.
qsizetype width_at(QStringView text, qsizetype i) {
    // Half of a pair standing alone, also at the very end, has width 1 and is then refused by
    // shows().
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
}

bool shows(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        return true;
    }
}

} // namespace

QString visible_text(QStringView text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype width = width_at(text, i);
        const char32_t c =
            width == 2 ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        if (shows(c))
            shown += text.sliced(i, width);
        else
            shown += QStringLiteral("<U+") +
                     QString::number(uint(c), 16).toUpper().rightJustified(4, u'0') + u'>';
        i += width;
    }
    return shown;
}

QString quoted_text(QStringView text) {
    qsizetype end = 0;
    // `count` goes by characters and `end` by UTF-16 units: 60 surrogate pairs stop the loop at
    // unit 120.
    for (qsizetype count = 0; end < text.size() && count < MAX_QUOTED_CHARS; ++count)
        end += width_at(text, end);
    QString shown = visible_text(text.first(end));
    if (end < text.size())
        shown += u'…';
    return shown;
}

} // namespace panuvo
