#include "worksheet/extra_names.h"

namespace panuvo {

QString default_extra_name(Lang lang, int row) {
    const QString number = QString(QChar(u'0' + row));
    switch (lang) {
    case Lang::FR:
        return QStringLiteral("supplémentaire ") + number;
    case Lang::DE:
        return QStringLiteral("zusätzlich ") + number;
    default:
        return QStringLiteral("extra ") + number;
    }
}

QString cream_name(Lang lang) {
    switch (lang) {
    case Lang::NL:
        return QStringLiteral("Room (g)");
    case Lang::FR:
        return QStringLiteral("Crème (g)");
    case Lang::DE:
        return QStringLiteral("Sahne (g)");
    case Lang::ES:
        return QStringLiteral("Nata (g)");
    case Lang::IT:
        return QStringLiteral("Panna (g)");
    default:
        return QStringLiteral("Cream (g)");
    }
}

} // namespace panuvo
