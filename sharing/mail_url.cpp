#include "sharing/mail_url.h"

namespace panuvo {

namespace {

// By Lang: NL, FR, EN, DE, ES, IT.
constexpr PerLanguage<const char*> SUBJECTS =
    per_language<const char*>("recept", "recette", "recipe", "Rezept", "receta", "ricetta");

// Qt keeps the unreserved characters (letters, digits, "-._~") and writes
// upper-case hex; the slash is kept as well, so "1/2 ei" reads "1/2%20ei".
QByteArray encode(const QByteArray& utf8) {
    return utf8.toPercentEncoding(QByteArrayLiteral("/"));
}

} // namespace

QString mail_subject(Lang lang) {
    return QString::fromLatin1(SUBJECTS[index_of(lang)]);
}

QByteArray mail_body(const SheetListing& listing) {
    QByteArray body;
    for (const QString& line : listing.lines)
        body += line.toUtf8() + '\n';
    return body + '\n' + listing.total_line.toUtf8();
}

QByteArray mail_url(Lang lang, const SheetListing& listing) {
    return "mailto:?subject=" + encode(mail_subject(lang).toUtf8()) +
           "&body=" + encode(mail_body(listing));
}

} // namespace panuvo
