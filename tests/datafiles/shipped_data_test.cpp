// The three data files as the program ships them, read from the folder of
// the built executables: the folder the program itself reads them from.

#include "data/data_file.h"
#include "data/extra_rows.h"
#include "data/reference_data.h"
#include "data/xml_tree.h"

#include <QFile>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

namespace panuvo {
namespace {

// The first folder holds the copies the loader reads, the second the originals they are compared
// with. Both paths are macros the build has to define.
const QString OUTPUT_DIR = QStringLiteral(PANUVO_OUTPUT_DIR);
const QString SOURCE_DIR = QStringLiteral(PANUVO_DATAFILES_SOURCE_DIR);
const QStringList DATA_FILES{INGREDIENTS_FILE, RECIPES_FILE, CONVERSIONS_FILE};

// The mark each language puts after the name of an ingredient counted in
// pieces (eggs, yolks, whites), indexed by Lang.
const PerLanguage<QString> PIECE_MARKS = per_language<QString>(
    QStringLiteral(" (st)"), QStringLiteral(" (pc)"), QStringLiteral(" (pcs)"),
    QStringLiteral(" (Stk)"), QStringLiteral(" (ud)"), QStringLiteral(" (pz)"));

// `unmarked` also covers a name that carries the piece mark of another language.
enum class Unit { grams, millilitres, pieces, unmarked };

// The unit is read from the end of the name, case and leading space included. The gram and
// millilitre marks are the same in every language, the piece mark is not: "Ei (st)" gives `pieces`
// only for the language whose mark is " (st)", and `unmarked` for the others.
Unit unit_of(const QString& name, Lang lang) {
    if (name.endsWith(u" (g)"))
        return Unit::grams;
    if (name.endsWith(u" (ml)"))
        return Unit::millilitres;
    if (name.endsWith(PIECE_MARKS[index_of(lang)]))
        return Unit::pieces;
    return Unit::unmarked;
}

std::string text(const QString& s) {
    return s.toStdString();
}

// Loads on the first call and keeps the result, success or failure, for the rest of the run. The
// reference therefore stays valid for the pointer that each fixture takes into it.
const Result<ReferenceData, StartupFailure>& shipped() {
    static const auto loaded = load_reference_data(OUTPUT_DIR);
    return loaded;
}

// A file that can't be opened gives an empty array, just as an empty file does, so a caller has to
// check for emptiness itself.
QByteArray file_bytes(const QString& dir, const QString& name) {
    QFile file(data_file_path(dir, name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ShippedData : public testing::Test {
protected:
    void SetUp() override {
        // FAIL() returns from SetUp, so `data` stays null after a failed load; googletest then
        // skips the test body, which would dereference it.
        if (!shipped().ok())
            FAIL() << text(shipped().failure().message());
        data = &shipped().value();
    }
    const QStringList& ingredients(Lang lang) const { return data->INGREDIENTS[index_of(lang)]; }

    const ReferenceData* data = nullptr;
};

TEST(ShippedDataFiles, CopiesBesideTheProgramMatchTheirSources) {
    for (const QString& name : DATA_FILES) {
        const QByteArray source = file_bytes(SOURCE_DIR, name);
        // Without this check, a source and a copy that both can't be read would compare equal as
        // two empty arrays.
        EXPECT_FALSE(source.isEmpty()) << text(name);
        EXPECT_EQ(file_bytes(OUTPUT_DIR, name), source) << text(name) << " is stale or missing";
    }
}

// The readers fill a missing translation with the Dutch name, so only the
// files themselves show whether every entry is translated exactly once.
TEST(ShippedDataFiles, EveryEntryHasOneTranslationPerOtherLanguage) {
    // The lists are compared in order, so the translations of an entry must follow the order of
    // LANGUAGES; a swapped, repeated or absent language fails.
    QStringList expected;
    for (Lang lang : LANGUAGES)
        if (lang != Lang::NL)
            expected << code_of(lang);
    for (const auto& [file, entry_tag] :
         {std::pair{INGREDIENTS_FILE, "ingredient"}, std::pair{RECIPES_FILE, "recipe"}}) {
        // The document stays in `root` while the loops below follow pointers to its elements.
        Result<XmlDocument> root = parse_xml_document(file_bytes(OUTPUT_DIR, file));
        ASSERT_TRUE(root.ok()) << text(file) << ": " << text(root.error());
        for (const XmlElement* entry : root.value().children_named(entry_tag)) {
            // Codes are gathered over all `translations` elements of the entry, so a second block
            // shows up as surplus codes. A translation without `lang` adds an empty string instead
            // of being skipped.
            QStringList codes;
            for (const XmlElement* holder : entry->children_named("translations"))
                for (const XmlElement* tr : holder->children_named("translation"))
                    codes.append(tr->attribute("lang").value_or(QString()));
            EXPECT_EQ(codes, expected) << text(file) << " line " << entry->place().line;
        }
    }
}

// Position i must be the same ingredient, with the same unit, in all six
// lists: the worksheet rows and the language switch rely on it.
TEST_F(ShippedData, CatalogueIsAlignedAndEveryNameCarriesItsUnit) {
    // The Dutch list is the yardstick: its length and units are what the other lists are held
    // against.
    const qsizetype count = ingredients(Lang::NL).size();
    EXPECT_GE(count, 30);
    EXPECT_LE(count, 40);
    for (Lang lang : LANGUAGES) {
        // Fatal, because the loop below indexes this list up to the Dutch count.
        ASSERT_EQ(ingredients(lang).size(), count) << text(code_of(lang));
        for (qsizetype i = 0; i < count; ++i) {
            const QString& name = ingredients(lang)[i];
            EXPECT_FALSE(name.trimmed().isEmpty()) << text(code_of(lang)) << " row " << i;
            EXPECT_NE(unit_of(name, lang), Unit::unmarked) << text(name);
            // Each name is read with the mark of its own language, so different piece marks agree,
            // while grams against millilitres at one position fails.
            EXPECT_EQ(unit_of(name, lang), unit_of(ingredients(Lang::NL)[i], Lang::NL))
                << text(name) << " and " << text(ingredients(Lang::NL)[i]);
        }
    }
}

// A conversion name that misses its catalogue name is stored under itself
// and silently leaves the row weighing its amount unchanged.
TEST_F(ShippedData, EveryIngredientNotInGramsHasItsFactorInEveryLanguage) {
    for (Lang lang : LANGUAGES) {
        const ConversionMap& factors = data->CONVERSIONS[index_of(lang)];
        const ConversionMap& nl_factors = data->CONVERSIONS[index_of(Lang::NL)];
        // First from factor to catalogue, then, in the loop after it, from catalogue to factor:
        // together they catch a misspelt key on either side.
        for (auto it = factors.constBegin(); it != factors.constEnd(); ++it)
            EXPECT_TRUE(ingredients(lang).contains(it.key()))
                << text(code_of(lang)) << " factor for unknown row " << text(it.key());
        for (qsizetype i = 0; i < ingredients(lang).size(); ++i) {
            const QString& name = ingredients(lang)[i];
            const Unit unit = unit_of(name, lang);
            if (unit == Unit::grams)
                continue;
            // Fatal, since value() on an absent key would return a default and the checks below
            // would report a misleading number.
            ASSERT_TRUE(factors.contains(name)) << text(code_of(lang)) << " " << text(name);
            const double factor = factors.value(name);
            // Position i links the translated name to the Dutch one. The factor belongs to the
            // ingredient, so it must be exactly equal in every language.
            EXPECT_EQ(factor, nl_factors.value(ingredients(Lang::NL)[i])) << text(name);
            // Densities in g/ml, or grams per egg part without shell.
            if (unit == Unit::millilitres) {
                EXPECT_GE(factor, 0.85) << text(name);
                EXPECT_LE(factor, 1.1) << text(name);
            } else {
                // The two ranges don't overlap, so a factor of 1.03 on an ingredient counted in
                // pieces fails here.
                EXPECT_GE(factor, 15.0) << text(name);
                EXPECT_LE(factor, 65.0) << text(name);
            }
        }
    }
}

TEST_F(ShippedData, RecipesAreAlignedUniqueAndUseCatalogueNames) {
    const qsizetype count = data->RECIPE_NAMES[index_of(Lang::NL)].size();
    EXPECT_GE(count, 10);
    EXPECT_LE(count, 15);
    // RECIPES is keyed by Dutch name, so twelve names with one repeated would leave eleven
    // entries.
    EXPECT_EQ(data->RECIPES.size(), count) << "two recipes share a Dutch name";
    for (Lang lang : LANGUAGES) {
        const QStringList& names = data->RECIPE_NAMES[index_of(lang)];
        ASSERT_EQ(names.size(), count) << text(code_of(lang));
        // A set drops duplicates, so a smaller size means two recipes share a name in this
        // language.
        EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), count) << text(code_of(lang));
        for (const QString& name : names)
            EXPECT_FALSE(name.trimmed().isEmpty()) << text(code_of(lang));
    }
    bool uses_cream_row = false;
    for (auto recipe = data->RECIPES.constBegin(); recipe != data->RECIPES.constEnd(); ++recipe) {
        EXPECT_FALSE(recipe->lines().empty()) << text(recipe.key());
        for (const auto& [ingredient, amount] : recipe->lines()) {
            // Recipe lines use Dutch names only; a key outside the catalogue passes only as one of
            // the extra rows.
            EXPECT_TRUE(is_extra_key(ingredient) || ingredients(Lang::NL).contains(ingredient))
                << text(recipe.key()) << ": " << text(ingredient);
            EXPECT_GT(amount, 0.0) << text(recipe.key()) << ": " << text(ingredient);
            // Gathered over all recipes: one line anywhere that uses the first extra row is
            // enough.
            uses_cream_row = uses_cream_row || ingredient == EXTRA_INGREDIENTS[0];
        }
    }
    EXPECT_TRUE(uses_cream_row) << "no recipe fills the cream row \"extra 1\"";
}

} // namespace
} // namespace panuvo
