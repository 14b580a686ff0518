#include "data/name_map.h"

#include <algorithm>

namespace panuvo {

void NameMap::pair(const QString& from, const QString& to) {
    const auto it = index_.constFind(from);
    if (it != index_.constEnd()) {
        pairs_[*it].second = to;
        return;
    }
    index_.insert(from, qsizetype(pairs_.size()));
    pairs_.emplace_back(from, to);
}

std::optional<QString> NameMap::lookup(const QString& from) const {
    const auto it = index_.constFind(from);
    if (it == index_.constEnd())
        return std::nullopt;
    return pairs_[*it].second;
}

NameMaps NameMaps::build(const NameLists& lists) {
    NameMaps maps;
    for (Lang from : LANGUAGES) {
        const QStringList& from_names = lists[index_of(from)];
        for (Lang to : LANGUAGES) {
            const QStringList& to_names = lists[index_of(to)];
            NameMap& map = maps.maps_[index_of(from)][index_of(to)];
            const qsizetype n = std::min(from_names.size(), to_names.size());
            for (qsizetype i = 0; i < n; ++i)
                map.pair(from_names[i], to_names[i]);
        }
    }
    return maps;
}

} // namespace panuvo
