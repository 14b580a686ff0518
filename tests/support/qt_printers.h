#pragma once

#include "texts/language.h"

#include <QByteArray>
#include <QString>
#include <ostream>

// Readable failure messages for Qt strings (found by argument lookup).
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QByteArray& b, std::ostream* os) {
    *os << '"' << b.toStdString() << '"';
}

namespace panuvo {
// A language by its code: "DE".
inline void PrintTo(Lang lang, std::ostream* os) {
    *os << code_of(lang).toStdString();
}
} // namespace panuvo
