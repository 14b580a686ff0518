#include "data/translated_names.h"

#include "texts/language.h"

namespace panuvo {

std::array<QString, 6> translated_names(const XmlElement& entry, const QString& nl_name) {
    std::array<QString, 6> names;
    std::array<bool, 6> found{};
    // The children are walked in place: a list of them for each entry was a
    // tenth of the time of reading a catalogue.
    for (const XmlElement& holder : entry.children) {
        if (holder.name != u"translations")
            continue;
        for (const XmlElement& tr : holder.children) {
            if (tr.name != u"translation")
                continue;
            const std::optional<Lang> lang =
                lang_from_code(tr.attribute(QStringLiteral("lang")).value_or(QString()));
            if (!lang || *lang == Lang::NL || found[index_of(*lang)])
                continue;
            found[index_of(*lang)] = true;
            names[index_of(*lang)] = tr.text;
        }
    }
    for (QString& name : names)
        if (name.isEmpty())
            name = nl_name;
    return names;
}

std::optional<QString> entry_name(const XmlElement& entry) {
    std::optional<QString> name = entry.attribute(QStringLiteral("name"));
    if (!name || name->isEmpty())
        return std::nullopt;
    return name;
}

} // namespace panuvo
