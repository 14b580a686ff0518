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

namespace {

// Pairs the first names of `from` and `to` one by one, as many as both have.
void pair_in_turn(NameMap& map, const QStringList& from, const QStringList& to) {
    const qsizetype n = std::min(from.size(), to.size());
    for (qsizetype i = 0; i < n; ++i)
        map.pair(from[i], to[i]);
}

} // namespace

NameMaps NameMaps::build(const NameLists& lists) {
    NameMaps maps;
    for (Lang from : LANGUAGES) {
        const QStringList& from_names = lists[index_of(from)];
        // The walking order and the index depend on the names of `from`
        // alone: built once and shared by its six maps, which differ only in
        // the names paired. Hashing every name 36 times took a third of the
        // time of reading a 2,000-ingredient catalogue.
        NameMap order;
        std::vector<qsizetype> places;
        places.reserve(std::size_t(from_names.size()));
        order.index_.reserve(from_names.size());
        for (const QString& name : from_names) {
            auto it = order.index_.constFind(name);
            if (it == order.index_.constEnd()) {
                it = order.index_.insert(name, qsizetype(order.pairs_.size()));
                order.pairs_.emplace_back(name, QString());
            }
            places.push_back(*it);
        }
        for (Lang to : LANGUAGES) {
            const QStringList& to_names = lists[index_of(to)];
            NameMap& map = maps.maps_[index_of(from)][index_of(to)];
            if (to_names.size() != from_names.size()) {
                pair_in_turn(map, from_names, to_names);
                continue;
            }
            map = order;
            for (qsizetype i = 0; i < to_names.size(); ++i)
                map.pairs_[std::size_t(places[std::size_t(i)])].second = to_names[i];
        }
    }
    return maps;
}

} // namespace panuvo
