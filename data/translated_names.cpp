#include "data/translated_names.h"

#include "data/message_text.h"
#include "texts/language.h"

#include <algorithm>

namespace panuvo {

PerLanguage<QString> translated_names(const XmlElement& entry, const QString& nl_name) {
    PerLanguage<QString> names;
    PerLanguage<bool> found{};
    // The children are walked in place: a list of them for each entry was a
    // tenth of the time of reading a catalogue.
    for (const XmlElement& holder : entry.children()) {
        if (!holder.is("translations"))
            continue;
        for (const XmlElement& tr : holder.children()) {
            if (!tr.is("translation"))
                continue;
            const std::optional<Lang> lang =
                lang_from_code(tr.attribute_utf8("lang").value_or(std::string_view()));
            if (!lang || *lang == Lang::NL || found[index_of(*lang)])
                continue;
            found[index_of(*lang)] = true;
            names[index_of(*lang)] = tr.text();
        }
    }
    for (QString& name : names)
        if (name.isEmpty())
            name = nl_name;
    return names;
}

namespace {

// Characters, not UTF-16 units: a pair of surrogates is one.
qsizetype characters(const QString& text) {
    return text.size() -
           std::count_if(text.begin(), text.end(), [](QChar c) { return c.isLowSurrogate(); });
}

} // namespace

Result<void> check_name_lengths(const PerLanguage<QString>& names, const QString& kind,
                                const XmlElement& entry) {
    for (Lang lang : LANGUAGES) {
        const QString& name = names[index_of(lang)];
        // A name has no more characters than UTF-16 units.
        if (name.size() > MAX_NAME_CHARS && characters(name) > MAX_NAME_CHARS)
            return ReadError{
                QStringLiteral("The %1 %2 name \"%3\" %4 is longer than %5 characters")
                    .arg(code_of(lang), kind, quoted_text(name), place_text(entry.place()))
                    .arg(MAX_NAME_CHARS)};
    }
    return {};
}

std::optional<QString> entry_name(const XmlElement& entry) {
    std::optional<QString> name = entry.attribute("name");
    if (!name || name->isEmpty())
        return std::nullopt;
    return name;
}

} // namespace panuvo
