/*
 * Lists undrawable characters as code points in the pdf_unshown sentence.
 */
#include "sharing/unshown_note.h"

#include "texts/texts.h"

#include <QStringList>

namespace panuvo {

QString unshown_note(Lang lang, const QString& characters) {
    if (characters.isEmpty())
        return {};
    QStringList codes;
    // toUcs4 joins surrogate pairs, giving one code per character; short codes are padded, so
    // 0x3B1 becomes "U+03B1".
    for (const uint code : characters.toUcs4())
        codes.append(
            QStringLiteral("U+%1").arg(static_cast<uint>(code), 4, 16, QChar(u'0')).toUpper());
    return u'\n' + text(lang, Key::pdf_unshown).replace(QStringLiteral("{characters}"), codes.join(u", "));
}

} // namespace panuvo
