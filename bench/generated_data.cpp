// The generated catalogue: each base ingredient of a short word list in 2,000
// / BASE_COUNT numbered grades ("Volle melk 17 (ml)"), and 200 numbered
// doughs that each take every base once, in another grade.
#include "bench/registrations.h"

#include "data/data_file.h"
#include "data/extra_rows.h"
#include "texts/language.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamWriter>

namespace panuvo::bench {

namespace {

// Keep this a multiple of BASE_COUNT: GRADES rounds down, so leftover ingredients would be written
// to the file but never picked by a recipe.
constexpr int INGREDIENTS = 2000;
constexpr int RECIPES = 200;

struct Base {
    PerLanguage<const char*> names; // UTF-8
    const char* unit;               // the unit mark; nullptr: pieces, marked per language
    double grams_per_unit;          // 1, a density in g/ml or a weight per piece
    double amount;                  // in a recipe, in the ingredient's own unit
};

// The conversion writer recognises bases in grams by comparing this pointer, not the text, so the
// table must use the constant itself rather than a literal spelled the same.
constexpr const char* GRAMS = "(g)";
constexpr const char* MILLILITRES = "(ml)";

// An entry's position is part of the numbering: ingredient i belongs to base i % BASE_COUNT, so
// reordering the table renumbers the catalogue.
const Base BASES[] = {
    {per_language<const char*>("Tarwebloem", "Farine de blé", "Wheat flour", "Weizenmehl",
                               "Harina de trigo", "Farina di grano"),
     GRAMS, 1, 1000},
    {per_language<const char*>("Volle melk", "Lait entier", "Whole milk", "Vollmilch",
                               "Leche entera", "Latte intero"),
     MILLILITRES, 1.03, 300},
    {per_language<const char*>("Scharreleieren", "Œufs de plein air", "Free-range eggs",
                               "Freilandeier", "Huevos camperos", "Uova di galline"),
     nullptr, 50, 3},
    {per_language<const char*>("Roomboter", "Beurre doux", "Unsalted butter", "Süßrahmbutter",
                               "Mantequilla", "Burro dolce"),
     GRAMS, 1, 120},
    {per_language<const char*>("Bronwater", "Eau de source", "Spring water", "Quellwasser",
                               "Agua de manantial", "Acqua di sorgente"),
     MILLILITRES, 1, 550},
};
constexpr int BASE_COUNT = int(std::size(BASES));
// With the five bases above this is 2000 / 5 = 400.
constexpr int GRADES = INGREDIENTS / BASE_COUNT;

constexpr PerLanguage<const char*> PIECES =
    per_language<const char*>("(st)", "(pc)", "(pcs)", "(Stk)", "(ud)", "(pz)");
constexpr PerLanguage<const char*> DOUGH =
    per_language<const char*>("Deeg", "Pâte", "Dough", "Teig", "Masa", "Impasto");

// The bases take turns and the grade goes up after each round: index 81 gives base 81 % 5 = 1 and
// grade 81 / 5 + 1 = 17, "Volle melk 17 (ml)" in NL.
QString ingredient_name(int index, Lang lang) {
    const Base& base = BASES[index % BASE_COUNT];
    return QStringLiteral("%1 %2 %3")
        .arg(QString::fromUtf8(base.names[index_of(lang)]))
        .arg(index / BASE_COUNT + 1)
        .arg(QString::fromUtf8(base.unit ? base.unit : PIECES[index_of(lang)]));
}

QString recipe_name(int index, Lang lang) {
    return QString::fromUtf8(DOUGH[index_of(lang)]) + u' ' + QString::number(index + 1);
}

// <tag name="NL name"><translations>...</translations>, left open.
template <class Name> void start_entry(QXmlStreamWriter& xml, const char* tag, Name name) {
    xml.writeStartElement(QString::fromLatin1(tag));
    xml.writeAttribute(QStringLiteral("name"), name(Lang::NL));
    xml.writeStartElement(QStringLiteral("translations"));
    // NL is skipped because its name already stands in the name attribute, the one conversions and
    // recipes refer to.
    for (Lang lang : LANGUAGES)
        if (lang != Lang::NL) {
            xml.writeStartElement(QStringLiteral("translation"));
            xml.writeAttribute(QStringLiteral("lang"), code_of(lang));
            xml.writeCharacters(name(lang));
            xml.writeEndElement();
        }
    xml.writeEndElement();
}

void write_empty(QXmlStreamWriter& xml, const char* tag,
                 std::initializer_list<std::pair<const char*, QString>> attributes) {
    xml.writeEmptyElement(QString::fromLatin1(tag));
    for (const auto& [key, value] : attributes)
        xml.writeAttribute(QString::fromLatin1(key), value);
}

// Calls `entry` with 0 to count - 1; it may write nothing for an index, but must close every
// element it opens, or the next entry would be nested inside it.
template <class Entry>
bool write_file(const QString& path, const char* root, int count, Entry entry) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QString::fromLatin1(root));
    for (int i = 0; i < count; ++i)
        entry(xml, i);
    // Also closes the root element, which is still open here.
    xml.writeEndDocument();
    // QFile buffers its writes, so a full disk may show only at the flush.
    return !xml.hasError() && file.flush();
}

} // namespace

bool write_generated_data(const QString& dir) {
    const QDir folder(dir);
    const auto ingredient = [](QXmlStreamWriter& xml, int i) {
        start_entry(xml, "ingredient", [i](Lang lang) { return ingredient_name(i, lang); });
        xml.writeEndElement();
    };
    // Called for every ingredient index, but bases in grams get no entry; three of the five bases
    // do, so 1,200 entries are written.
    const auto conversion = [](QXmlStreamWriter& xml, int i) {
        if (BASES[i % BASE_COUNT].unit == GRAMS)
            return;
        xml.writeStartElement(QStringLiteral("ingredient"));
        xml.writeAttribute(QStringLiteral("name"), ingredient_name(i, Lang::NL));
        write_empty(xml, "conversion",
                    {{"factor", QString::number(BASES[i % BASE_COUNT].grams_per_unit)}});
        xml.writeEndElement();
    };
    // Every fifth recipe fills the cream row, the first extra row.
    const auto recipe = [](QXmlStreamWriter& xml, int r) {
        start_entry(xml, "recipe", [r](Lang lang) { return recipe_name(r, lang); });
        xml.writeStartElement(QStringLiteral("ingredients"));
        // Multiplying the grade by BASE_COUNT and adding b keeps the ingredient on base b, so the
        // amount stays in the right unit. For r = 2, b = 1 the grade index is (14 + 1) % 400 = 15
        // and the ingredient 15 * 5 + 1 = 76, "Volle melk 16 (ml)", with 300 * (1 + 2) = 900. The
        // remainder by GRADES keeps the name within the ingredients file.
        for (int b = 0; b < BASE_COUNT; ++b)
            write_empty(xml, "ingredient",
                        {{"name", ingredient_name((r * 7 + b) % GRADES * BASE_COUNT + b, Lang::NL)},
                         {"amount", QString::number(BASES[b].amount * (1 + r % 3))}});
        if (r % 5 == 0)
            write_empty(xml, "ingredient", {{"name", EXTRA_INGREDIENTS[0]}, {"amount", "200"}});
        xml.writeEndElement();
        xml.writeEndElement();
    };
    // Stops at the first failure, leaving the files already written in place.
    return folder.mkpath(QStringLiteral(".")) &&
           write_file(folder.filePath(INGREDIENTS_FILE), "ingredients", INGREDIENTS, ingredient) &&
           write_file(folder.filePath(CONVERSIONS_FILE), "conversions", INGREDIENTS, conversion) &&
           write_file(folder.filePath(RECIPES_FILE), "recipes", RECIPES, recipe);
}

// Works on its own copy of the data; only the ingredient names and their maps change, and a list
// that already has `rows` names or more keeps its length.
ReferenceData with_rows(ReferenceData data, int rows) {
    for (Lang lang : LANGUAGES) {
        QStringList& names = data.INGREDIENTS[index_of(lang)];
        const qsizetype given = names.size();
        names.reserve(rows);
        // Names are repeated from the first `given` only, so suffixes never pile up: with 2,000
        // given, row 4003 is name 3 followed by "/2". The test on `given` leaves an empty list
        // empty and avoids a remainder by zero.
        for (qsizetype i = given; i < rows && given > 0; ++i)
            names << names[i % given] + u'/' + QString::number(i / given);
    }
    // The maps that came with the data were made for the shorter lists, so they are rebuilt once
    // every language is lengthened.
    data.INGREDIENT_MAPS = NameMaps::build(data.INGREDIENTS);
    return data;
}

} // namespace panuvo::bench
