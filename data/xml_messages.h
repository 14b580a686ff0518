#pragma once

#include <QString>

namespace panuvo {

// The XML reader's message for a fault at a place in the document: `line`
// counts from 1 and `column`, in characters, from 0.
inline QString positioned(const QString& message, qint64 line, qint64 column) {
    return QStringLiteral("%1 (line %2, column %3)").arg(message).arg(line).arg(column);
}

// Bytes that the document's encoding cannot decode.
inline const QString INCORRECTLY_ENCODED =
    QStringLiteral("Encountered incorrectly encoded content");

} // namespace panuvo
