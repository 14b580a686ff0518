#pragma once

#include <QByteArray>

namespace panuvo::testing {

// `size` bytes in which no stretch repeats the start of another pattern:
// a file of them is compared "byte for byte".
inline QByteArray pattern(int size, char seed) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(seed + i * 7 % 61);
    return bytes;
}

} // namespace panuvo::testing
