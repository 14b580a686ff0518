// The generated ingredient catalogue and its conversion table.
#include "bench/generated_data.h"

#include "bench/generated_words.h"

#include <QXmlStreamWriter>

namespace panuvo::bench {

// Writes the entries in index order. The NL name is the key: the conversions and recipes call
// ingredient_name() with the same index, so all three files agree on it.
bool write_generated_catalogue(const QString& path) {
    return write_xml(path, [](QXmlStreamWriter& xml) {
        xml.writeComment(QStringLiteral(" Generated catalogue for measuring the program. "));
        xml.writeStartElement(QStringLiteral("ingredients"));
        for (int i = 0; i < GENERATED_INGREDIENTS; ++i) {
            xml.writeStartElement(QStringLiteral("ingredient"));
            xml.writeAttribute(QStringLiteral("name"), ingredient_name(i, Lang::NL));
            write_translations(xml, [i](Lang lang) { return ingredient_name(i, lang); });
            xml.writeEndElement();
        }
        xml.writeEndElement();
    });
}

bool write_generated_conversions(const QString& path) {
    return write_xml(path, [](QXmlStreamWriter& xml) {
        xml.writeComment(QStringLiteral(" Grams per ml or per piece of the generated catalogue. "));
        xml.writeStartElement(QStringLiteral("conversions"));
        for (int i = 0; i < GENERATED_INGREDIENTS; ++i) {
            // Many generated ingredients share one base, and with it the unit and the factor.
            const BaseIngredient& base = base_ingredients()[base_index(i)];
            // Grams need no factor, so these ingredients get no entry and the table is shorter
            // than the catalogue.
            if (base.unit == Unit::Grams)
                continue;
            xml.writeStartElement(QStringLiteral("ingredient"));
            xml.writeAttribute(QStringLiteral("name"), ingredient_name(i, Lang::NL));
            // Attributes written after an empty element still belong to it, so the factor lands on
            // the conversion and not on the ingredient around it.
            xml.writeEmptyElement(QStringLiteral("conversion"));
            xml.writeAttribute(QStringLiteral("factor"), number_text(base.grams_per_unit));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    });
}

} // namespace panuvo::bench
