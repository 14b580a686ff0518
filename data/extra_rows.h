#pragma once

#include <QString>
#include <array>

namespace panuvo {

// Keys of the three free rows below the catalogue rows. Recipes refer to
// them by these keys, in every language.
inline const std::array<QString, 3> EXTRA_INGREDIENTS{
    QStringLiteral("extra 1"), QStringLiteral("extra 2"), QStringLiteral("extra 3")};

inline bool is_extra_key(const QString& name) {
    for (const QString& key : EXTRA_INGREDIENTS)
        if (name == key)
            return true;
    return false;
}

} // namespace panuvo
