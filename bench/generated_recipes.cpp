// The generated recipe book: every dough in every variant, each line taking
// another grade and origin of its ingredient.
#include "bench/generated_data.h"

#include "bench/generated_words.h"
#include "data/extra_rows.h"

#include <QXmlStreamWriter>
#include <cmath>

namespace panuvo::bench {

namespace {

// Spreads the recipes' lines over the catalogue: 7 and 13 are prime to 50.
int variant_for(int recipe, int line) {
    const int variants = GENERATED_INGREDIENTS / int(base_ingredients().size());
    return (recipe * 7 + line * 13) % variants;
}

// Pieces stay whole and at least one.
double amount_in_unit(int base, double amount) {
    // Scaling can leave part of a piece: 1.5 becomes 2, and 0.4 would round to 0 but is raised to
    // 1. Grams and millilitres keep their fractions.
    if (base_ingredients()[base].unit != Unit::Pieces)
        return amount;
    return std::max(1.0, std::round(amount));
}

void write_line(QXmlStreamWriter& xml, const QString& name, double amount) {
    xml.writeEmptyElement(QStringLiteral("ingredient"));
    xml.writeAttribute(QStringLiteral("name"), name);
    xml.writeAttribute(QStringLiteral("amount"), number_text(amount));
}

void write_amounts(QXmlStreamWriter& xml, int recipe) {
    // Recipes are numbered dough by dough: with ten variants, recipe 37 is dough 3 in variant 7.
    // The quotient must stay below the number of doughs, as a span does not check its index.
    const Dough& dough = doughs()[recipe / dough_variants().size()];
    const DoughVariant& variant = dough_variants()[recipe % dough_variants().size()];
    xml.writeStartElement(QStringLiteral("ingredients"));
    int line = 0;
    for (const DoughLine& d : dough.lines) {
        // The line number advances with each ingredient, so the added line after the loop gets a
        // number of its own.
        const int ingredient = ingredient_index(d.base, variant_for(recipe, line++));
        write_line(xml, ingredient_name(ingredient, Lang::NL),
                   amount_in_unit(d.base, d.amount * variant.scale));
    }
    // Cream has no index in the generated catalogue, so its name comes from the extra rows. An
    // added amount is written as it stands, without the variant's scale or the rounding of pieces.
    if (variant.added_base == CREAM_LINE)
        write_line(xml, EXTRA_INGREDIENTS[0], variant.added_amount);
    else if (variant.added_base != NO_LINE)
        write_line(xml,
                   ingredient_name(ingredient_index(variant.added_base, variant_for(recipe, line)),
                                   Lang::NL),
                   variant.added_amount);
    xml.writeEndElement();
}

} // namespace

bool write_generated_recipes(const QString& path) {
    return write_xml(path, [](QXmlStreamWriter& xml) {
        xml.writeComment(QStringLiteral(" Generated recipe book for measuring the program. "));
        xml.writeStartElement(QStringLiteral("recipes"));
        for (int r = 0; r < GENERATED_RECIPES; ++r) {
            xml.writeStartElement(QStringLiteral("recipe"));
            // The recipe's NL name is its key; the translations carry the other languages.
            xml.writeAttribute(QStringLiteral("name"), recipe_name(r, Lang::NL));
            write_translations(xml, [r](Lang lang) { return recipe_name(r, lang); });
            write_amounts(xml, r);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    });
}

} // namespace panuvo::bench
