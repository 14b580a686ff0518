#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <set>

namespace panuvo {

// The PDF with a ToUnicode map, the one that text search and copying read,
// on each of its Unicode (Type0) fonts, mapping every code of `codes` to
// the character of the same value.
//
// libharu's Unicode fonts show each character by its UTF-16 value (a
// two-byte code in Identity-H), so that identity is their true map; the
// map libharu writes for them lists CID ranges instead, which a ToUnicode
// map cannot hold, and readers find no characters in it. On failure
// returns nothing and sets `error`, when given, to the reason.
std::optional<QByteArray> with_to_unicode_maps(const QByteArray& pdf,
                                               const std::set<char16_t>& codes,
                                               QString* error = nullptr);

} // namespace panuvo
