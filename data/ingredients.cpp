#include "data/ingredients.h"

#include "data/extra_rows.h"
#include "data/message_text.h"
#include "data/translated_names.h"
#include "data/unit_marks.h"

#include <QLocale>
#include <QSet>

namespace panuvo {

namespace {

std::optional<ReadError> check_names_usable(const NameLists& lists,
                                            const std::vector<qint64>& lines) {
    for (Lang lang : LANGUAGES) {
        QSet<QString> seen;
        const QStringList& names = lists[index_of(lang)];
        for (qsizetype i = 0; i < names.size(); ++i) {
            const QString& name = names[i];
            if (is_extra_key(name))
                return ReadError{QStringLiteral("The %1 ingredient name \"%2\" (line %3) is "
                                                "reserved for an extra row")
                                     .arg(code_of(lang), quoted_text(name))
                                     .arg(lines[i])};
            if (seen.contains(name))
                return ReadError{QStringLiteral("The %1 ingredient name \"%2\" (line %3) is "
                                                "used by an earlier ingredient")
                                     .arg(code_of(lang), quoted_text(name))
                                     .arg(lines[i])};
            seen.insert(name);
        }
    }
    return std::nullopt;
}

bool is_catalogue_entry(const XmlElement& entry) {
    const QString lang = entry.attribute(QStringLiteral("lang")).value_or(QString());
    return lang.isEmpty() || lang == u"NL";
}

} // namespace

Result<NameLists> load_ingredients(const XmlElement& root) {
    NameLists lists;
    std::vector<qint64> lines;
    for (const XmlElement* entry : root.children_named(QStringLiteral("ingredient"))) {
        const std::optional<QString> nl_name = entry_name(*entry);
        if (!nl_name || !is_catalogue_entry(*entry))
            continue;
        const std::array<QString, 6> names = translated_names(*entry, *nl_name);
        if (std::optional<ReadError> error =
                overlong_name(names, QStringLiteral("ingredient"), entry->line))
            return *error;
        for (Lang lang : LANGUAGES)
            lists[index_of(lang)].append(names[index_of(lang)]);
        lines.push_back(entry->line);
    }
    if (std::optional<ReadError> error = check_names_usable(lists, lines))
        return *error;
    return lists;
}

QString normalize_ingredient_name(const QString& name) {
    const QString key = without_unit_marks(name);
    // Full lower-casing by ICU, which knows a final sigma from an inner one
    // (QString::toLower maps each character alone). The C locale's rules
    // are those of no language: under a Turkish user locale "I" still gives
    // "i", not the dotless "ı".
    static const QLocale no_language = QLocale::c();
    return no_language.toLower(key);
}

} // namespace panuvo
