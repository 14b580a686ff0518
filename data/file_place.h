#pragma once

#include <QString>
#include <QtGlobal>

namespace panuvo {

// A place in a data file as the XML parser counts it: the line from 1, the
// column in characters from 0.
struct FilePlace {
    qint64 line = 1;
    qint64 column = 0;
};

// "(line 2, column 4)": the one form in which every message about a data
// file names a place in it.
inline QString place_text(FilePlace place) {
    return QStringLiteral("(line %1, column %2)").arg(place.line).arg(place.column);
}

} // namespace panuvo
