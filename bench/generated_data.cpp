#include "bench/generated_data.h"

#include "bench/generated_words.h"
#include "data/data_file.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamWriter>
#include <array>
#include <charconv>

namespace panuvo::bench {

namespace {

QString word(const Words& words, Lang lang) {
    return QString::fromUtf8(words[index_of(lang)]);
}

QString joined(const QString& head, const QString& tail) {
    return tail.isEmpty() ? head : head + u' ' + tail;
}

const int ORIGINS = int(origins().size());
const int VARIANTS_PER_BASE = int(grades().size()) * ORIGINS;

} // namespace

int ingredient_index(int base, int variant) {
    return base * VARIANTS_PER_BASE + variant;
}

int base_index(int ingredient) {
    return ingredient / VARIANTS_PER_BASE;
}

QString ingredient_name(int index, Lang lang) {
    const BaseIngredient& base = base_ingredients()[base_index(index)];
    const int variant = index % VARIANTS_PER_BASE;
    const QString product = joined(word(base.names, lang), word(grades()[variant / ORIGINS], lang));
    return product + QStringLiteral(", ") + word(origins()[variant % ORIGINS], lang) + u' ' +
           word(unit_mark(base.unit), lang);
}

QString recipe_name(int index, Lang lang) {
    const int per_dough = int(dough_variants().size());
    return joined(word(doughs()[index / per_dough].names, lang),
                  word(dough_variants()[index % per_dough].suffix, lang));
}

QString number_text(double value) {
    std::array<char, 32> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return QString::fromLatin1(digits.data(), end - digits.data());
}

bool write_xml(const QString& path, const std::function<void(QXmlStreamWriter&)>& body) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartDocument();
    body(xml);
    xml.writeEndDocument();
    return !xml.hasError() && file.flush();
}

void write_translations(QXmlStreamWriter& xml, const std::function<QString(Lang)>& name) {
    xml.writeStartElement(QStringLiteral("translations"));
    for (Lang lang : LANGUAGES) {
        if (lang == Lang::NL)
            continue;
        xml.writeStartElement(QStringLiteral("translation"));
        xml.writeAttribute(QStringLiteral("lang"), code_of(lang));
        xml.writeCharacters(name(lang));
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

bool write_generated_data(const QString& dir) {
    const QDir folder(dir);
    return folder.mkpath(QStringLiteral(".")) &&
           write_generated_catalogue(folder.filePath(INGREDIENTS_FILE)) &&
           write_generated_conversions(folder.filePath(CONVERSIONS_FILE)) &&
           write_generated_recipes(folder.filePath(RECIPES_FILE));
}

} // namespace panuvo::bench
