#include "data/conversions.h"

#include "data/ingredients.h"
#include "data/message_text.h"
#include "data/translated_names.h"
#include "numbers/numbers.h"

namespace panuvo {

namespace {

// The Dutch name of the first catalogue ingredient (in catalogue order) by
// normalised Dutch name. Normalised once, not once per language: that was
// 18% of the instructions of reading a 2,000-ingredient catalogue.
QHash<QString, QString> first_by_normalised_name(const QStringList& nl_names) {
    QHash<QString, QString> first;
    first.reserve(nl_names.size());
    for (const QString& nl : nl_names) {
        // One hash of the key: a new one grows the table by one.
        const qsizetype known = first.size();
        QString& kept = first[normalize_ingredient_name(nl)];
        if (first.size() != known)
            kept = nl;
    }
    return first;
}

// The catalogue name in `lang` of the ingredient whose normalised Dutch
// name is `key`, or `name` itself when none is or it has no translation.
QString matched_name(const QHash<QString, QString>& first_nl, const NameMaps& ingredient_maps,
                     Lang lang, const QString& key, const QString& name) {
    const auto nl = first_nl.constFind(key);
    if (nl == first_nl.constEnd())
        return name;
    const QString translated = ingredient_maps.translate(Lang::NL, lang, *nl).value_or(QString());
    return translated.isEmpty() ? name : translated;
}

Result<double> read_factor(const XmlElement& entry, const QString& name) {
    const XmlElement* const conversion = entry.child_named("conversion");
    if (!conversion)
        return 1.0;
    const std::optional<QString> text = conversion->attribute("factor");
    if (!text)
        return ReadError{QStringLiteral("The conversion of \"%1\" %2 has no factor")
                             .arg(quoted_text(name), place_text(conversion->place()))};
    const std::optional<double> factor = read_plain_number(*text);
    if (!factor)
        return ReadError{QStringLiteral("The factor \"%1\" of \"%2\" %3 is %4")
                             .arg(quoted_text(*text), quoted_text(name),
                                  place_text(conversion->place()),
                                  plain_number_too_large(*text) ? QStringLiteral("too large")
                                                                : QStringLiteral("not a number"))};
    return *factor;
}

} // namespace

Result<Conversions> load_conversions(const XmlElement& root, const NameMaps& ingredient_maps) {
    const QHash<QString, QString> first_nl =
        first_by_normalised_name(ingredient_maps.map(Lang::NL, Lang::NL).names());
    const std::vector<const XmlElement*> entries = root.children_named("ingredient");
    Conversions conversions;
    for (ConversionMap& factors : conversions)
        factors.reserve(qsizetype(entries.size()));
    for (const XmlElement* entry : entries) {
        const std::optional<QString> name = entry_name(*entry);
        if (!name)
            continue;
        Result<double> factor = read_factor(*entry, *name);
        if (!factor.ok())
            return factor.failure();
        conversions[index_of(Lang::NL)].insert(*name, factor.value());
        const QString key = normalize_ingredient_name(*name);
        for (Lang lang : LANGUAGES)
            if (lang != Lang::NL)
                conversions[index_of(lang)].insert(
                    matched_name(first_nl, ingredient_maps, lang, key, *name), factor.value());
    }
    return conversions;
}

} // namespace panuvo
