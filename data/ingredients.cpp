#include "data/ingredients.h"

#include "data/extra_rows.h"
#include "data/message_text.h"
#include "data/translated_names.h"
#include "data/unit_marks.h"

#include <QLocale>
#include <QSet>
#include <algorithm>

namespace panuvo {

namespace {

Result<void> check_names_usable(const NameLists& lists, const std::vector<FilePlace>& places) {
    for (Lang lang : LANGUAGES) {
        const QStringList& names = lists[index_of(lang)];
        // Views of the names in `lists`: the set copies no string.
        QSet<QStringView> seen;
        seen.reserve(names.size());
        for (qsizetype i = 0; i < names.size(); ++i) {
            const QString& name = names[i];
            const auto refused = [&](const QString& why) {
                return ReadError{QStringLiteral("The %1 ingredient name \"%2\" %3 %4")
                                     .arg(code_of(lang), quoted_text(name),
                                          place_text(places[std::size_t(i)]), why)};
            };
            if (is_extra_key(name))
                return refused(QStringLiteral("is reserved for an extra row"));
            // One hash of the name, not two: a name already there leaves
            // the size as it was.
            const qsizetype before = seen.size();
            seen.insert(QStringView(name));
            if (seen.size() == before)
                return refused(QStringLiteral("is used by an earlier ingredient"));
        }
    }
    return {};
}

bool is_catalogue_entry(const XmlElement& entry) {
    const std::string_view lang = entry.attribute_utf8("lang").value_or(std::string_view());
    return lang.empty() || lang == "NL";
}

} // namespace

Result<NameLists> load_ingredients(const XmlElement& root) {
    const std::vector<const XmlElement*> entries = root.children_named("ingredient");
    NameLists lists;
    for (QStringList& names : lists)
        names.reserve(qsizetype(entries.size()));
    std::vector<FilePlace> places;
    places.reserve(entries.size());
    for (const XmlElement* entry : entries) {
        const std::optional<QString> nl_name = entry_name(*entry);
        if (!nl_name || !is_catalogue_entry(*entry))
            continue;
        PerLanguage<QString> names = translated_names(*entry, *nl_name);
        if (Result<void> lengths = check_name_lengths(names, QStringLiteral("ingredient"), *entry);
            !lengths.ok())
            return lengths.failure();
        for (Lang lang : LANGUAGES)
            lists[index_of(lang)].append(std::move(names[index_of(lang)]));
        places.push_back(entry->place());
    }
    if (Result<void> usable = check_names_usable(lists, places); !usable.ok())
        return usable.failure();
    return lists;
}

namespace {

// Lower-cases `text` in place when each of its characters is in Latin-1,
// and tells whether they were. There every upper-case letter lower-cases
// alone to one letter 32 places on (A-Z, U+00C0-U+00DE but the
// multiplication sign), so the full rules give the same.
bool lowered_latin1(QString& text) {
    if (std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() > 0xFF; }))
        return false;
    for (QChar& c : text) {
        const char16_t unit = c.unicode();
        if ((unit >= u'A' && unit <= u'Z') || (unit >= 0xC0 && unit <= 0xDE && unit != 0xD7))
            c = QChar(char16_t(unit + 0x20));
    }
    return true;
}

} // namespace

QString normalize_ingredient_name(const QString& name) {
    QString key = without_unit_marks(name);
    // ICU takes thirty times as long as a name of Latin-1 needs.
    if (lowered_latin1(key))
        return key;
    // Full lower-casing by ICU, which knows a final sigma from an inner one
    // (QString::toLower maps each character alone). The C locale's rules
    // are those of no language: under a Turkish user locale "I" still gives
    // "i", not the dotless "ı".
    static const QLocale no_language = QLocale::c();
    return no_language.toLower(key);
}

} // namespace panuvo
