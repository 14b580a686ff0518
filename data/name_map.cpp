#include "data/name_map.h"

#include <algorithm>
#include <vector>

namespace panuvo {

void NameMap::pair(const QString& from, const QString& to) {
    const auto it = index_.constFind(from);
    if (it != index_.constEnd()) {
        to_[*it] = to;
        return;
    }
    index_.insert(from, from_.size());
    from_.append(from);
    to_.append(to);
}

std::optional<QString> NameMap::lookup(const QString& from) const {
    const auto it = index_.constFind(from);
    if (it == index_.constEnd())
        return std::nullopt;
    return to_[*it];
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
        // the names paired, and those are the other list itself unless a
        // name repeats. Building 36 maps of their own took half the time of
        // reading a 2,000-ingredient catalogue.
        NameMap order;
        std::vector<qsizetype> places;
        places.reserve(std::size_t(from_names.size()));
        order.index_.reserve(from_names.size());
        order.from_.reserve(from_names.size());
        for (const QString& name : from_names) {
            // One hash of the name: a new one grows the index by one.
            const qsizetype known = order.index_.size();
            qsizetype& place = order.index_[name];
            if (order.index_.size() != known) {
                place = order.from_.size();
                order.from_.append(name);
            }
            places.push_back(place);
        }
        for (Lang to : LANGUAGES) {
            const QStringList& to_names = lists[index_of(to)];
            NameMap& map = maps.maps_[index_of(from)][index_of(to)];
            if (to_names.size() != from_names.size()) {
                pair_in_turn(map, from_names, to_names);
                continue;
            }
            map.from_ = order.from_;
            map.index_ = order.index_;
            if (order.from_.size() == from_names.size()) {
                map.to_ = to_names;
                continue;
            }
            map.to_.resize(order.from_.size());
            for (qsizetype i = 0; i < to_names.size(); ++i)
                map.to_[places[std::size_t(i)]] = to_names[i];
        }
    }
    return maps;
}

} // namespace panuvo
