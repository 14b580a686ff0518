#include "data/unit_marks.h"

#include <QStringView>

namespace panuvo {

namespace {

// White space as a Unicode regular expression's \s takes it: the separators
// and line breaks, and the Mongolian vowel separator as well.
bool is_blank(QChar c) {
    return c.isSpace() || c == u'\u180E';
}

// The length of the unit mark at the start of `rest`, or 0.
qsizetype mark_length(QStringView rest) {
    for (QStringView mark : {QStringView(u"(g)"), QStringView(u"(ml)")})
        if (rest.startsWith(mark, Qt::CaseInsensitive))
            return mark.size();
    return 0;
}

} // namespace

// A scan in place of the regular expression "\s*\(g\)\s*|\s*\(ml\)\s*": the
// expression took nearly all the time of matching a conversion table of 600
// entries against a catalogue of 2,000 names.
QString without_unit_marks(const QString& name) {
    QString kept;
    qsizetype copied = 0;
    for (qsizetype at = name.indexOf(u'('); at >= 0; at = name.indexOf(u'(', at)) {
        const qsizetype length = mark_length(QStringView(name).sliced(at));
        if (length == 0) {
            ++at;
            continue;
        }
        qsizetype start = at;
        while (start > copied && is_blank(name[start - 1]))
            --start;
        qsizetype end = at + length;
        while (end < name.size() && is_blank(name[end]))
            ++end;
        if (kept.isNull())
            kept.reserve(name.size());
        kept += QStringView(name).sliced(copied, start - copied);
        copied = end;
        at = end;
    }
    if (copied == 0)
        return name;
    kept += QStringView(name).sliced(copied);
    return kept;
}

} // namespace panuvo
