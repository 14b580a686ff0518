#pragma once

#include "texts/language.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace panuvo {

// One ordered list of display names per language, indexed by Lang. The lists
// are aligned: position i names the same thing in every language.
using NameLists = PerLanguage<QStringList>;

// Pairs names of one language with names of another. When a name is paired
// twice, the later pairing wins while the name keeps its first place in the
// walking order.
class NameMap {
public:
    void pair(const QString& from, const QString& to);
    std::optional<QString> lookup(const QString& from) const;
    // The names paired from, each once, in walking order.
    const QStringList& names() const { return from_; }

private:
    friend class NameMaps;
    // Aligned: to_[i] is the pairing of from_[i], and index_ gives i.
    QStringList from_;
    QStringList to_;
    QHash<QString, qsizetype> index_;
};

// The positional name maps between every two languages. A language paired
// with itself gets the identity over its own names.
class NameMaps {
public:
    static NameMaps build(const NameLists& lists);
    const NameMap& map(Lang from, Lang to) const { return maps_[index_of(from)][index_of(to)]; }
    // `name` of language `from` in language `to`, or nothing when unknown.
    std::optional<QString> translate(Lang from, Lang to, const QString& name) const {
        return map(from, to).lookup(name);
    }

private:
    PerLanguage<PerLanguage<NameMap>> maps_;
};

} // namespace panuvo
