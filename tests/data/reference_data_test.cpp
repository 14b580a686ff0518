// The step from the three parsed data files to the tables, the same for the
// program and for the tests' own catalogues.
#include "data/data_file.h"
#include "data/reference_data.h"

#include "support/qt_printers.h"
#include "support/reference_data_of.h"

#include <gtest/gtest.h>

using namespace panuvo;

namespace {

// A name of the ingredient or recipe `base` in `lang`: "Bloem FR".
QString name_in(const char* base, Lang lang) {
    return QString::fromLatin1(base) + u' ' + code_of(lang);
}

// The translations of `base` in every language but NL, from the language
// list itself: a language added to it is written here too.
QByteArray translations_of(const char* base) {
    QByteArray xml = "<translations>";
    for (Lang lang : LANGUAGES)
        if (lang != Lang::NL)
            xml += "<translation lang=\"" + code_of(lang).toLatin1() + "\">" +
                   name_in(base, lang).toUtf8() + "</translation>";
    return xml + "</translations>";
}

QByteArray catalogue_entry(const char* base) {
    return "<ingredient name=\"" + name_in(base, Lang::NL).toUtf8() + "\">" +
           translations_of(base) + "</ingredient>";
}

} // namespace

TEST(ReferenceData, CarriesEveryLanguageThroughEveryTable) {
    const QByteArray catalogue =
        "<c>" + catalogue_entry("Bloem") + catalogue_entry("Melk") + "</c>";
    const QByteArray conversions = "<t><ingredient name=\"Melk NL\"><conversion factor=\"1.03\"/>"
                                   "</ingredient></t>";
    const QByteArray recipes = "<b><recipe name=\"Brood NL\">" + translations_of("Brood") +
                               "<ingredients><ingredient name=\"Bloem NL\" amount=\"500\"/>"
                               "</ingredients></recipe></b>";
    const ReferenceData data = panuvo::testing::reference_data_of(catalogue, conversions, recipes);
    for (Lang lang : LANGUAGES) {
        SCOPED_TRACE(code_of(lang).toStdString());
        EXPECT_EQ(data.INGREDIENTS[index_of(lang)],
                  QStringList({name_in("Bloem", lang), name_in("Melk", lang)}));
        EXPECT_EQ(data.CONVERSIONS[index_of(lang)].value(name_in("Melk", lang)), 1.03);
        EXPECT_EQ(data.RECIPE_NAMES[index_of(lang)], QStringList{name_in("Brood", lang)});
        for (Lang to : LANGUAGES) {
            EXPECT_EQ(data.INGREDIENT_MAPS.translate(lang, to, name_in("Melk", lang)),
                      name_in("Melk", to));
            EXPECT_EQ(data.RECIPE_MAPS.translate(lang, to, name_in("Brood", lang)),
                      name_in("Brood", to));
        }
    }
    ASSERT_EQ(data.RECIPES.value("Brood NL").lines().size(), 1u);
    EXPECT_EQ(data.RECIPES.value("Brood NL").lines()[0].second, 500);
}

// The files are asked for in the order of the start-up, and a failure stops
// it: the files after it are not read.
TEST(ReferenceData, AsksForTheFilesInTurnAndStopsAtTheFirstFailure) {
    const QByteArray good_catalogue = "<c><ingredient name=\"Zout\"/></c>";
    const struct {
        const char* name;
        QByteArray catalogue;
        QByteArray conversions;
        QStringList asked;
    } cases[] = {
        {"all read", good_catalogue, "<t/>", {INGREDIENTS_FILE, CONVERSIONS_FILE, RECIPES_FILE}},
        {"a catalogue that parses but is refused",
         "<c><ingredient name=\"Zout\"/><ingredient name=\"Zout\"/></c>",
         "<t/>",
         {INGREDIENTS_FILE}},
        {"a conversion table that does not parse",
         good_catalogue,
         "<t>",
         {INGREDIENTS_FILE, CONVERSIONS_FILE}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QHash<QString, QByteArray> files{{INGREDIENTS_FILE, c.catalogue},
                                               {CONVERSIONS_FILE, c.conversions},
                                               {RECIPES_FILE, "<b/>"}};
        QStringList asked;
        const Result<ReferenceData, StartupFailure> data =
            build_reference_data([&](const QString& file) {
                asked << file;
                return parse_xml_document(files.value(file));
            });
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(data.ok(), asked.size() == 3);
        if (!data.ok()) {
            EXPECT_EQ(data.failure().file, asked.back());
        }
    }
}
