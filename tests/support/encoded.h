#pragma once

#include <QByteArray>
#include <QString>
#include <QStringEncoder>

namespace panuvo::testing {

// A document written as UTF-8 in the source, in another Unicode encoding,
// with or without its byte-order mark.
inline QByteArray encoded(QStringEncoder::Encoding encoding, const QByteArray& utf8,
                          bool byte_order_mark = true) {
    QStringEncoder encode(encoding, byte_order_mark ? QStringEncoder::Flag::WriteBom
                                                    : QStringEncoder::Flag::Default);
    return encode(QString::fromUtf8(utf8));
}

} // namespace panuvo::testing
