#pragma once

#include "data/conversions.h"
#include "data/name_map.h"
#include "data/recipes.h"
#include "data/result.h"
#include "data/xml_tree.h"

#include <QString>
#include <functional>

namespace panuvo {

// Everything the data files hold, read once at start-up and only read
// afterwards. The upper-case names are the tables the program speaks of.
struct ReferenceData {
    NameLists INGREDIENTS;
    NameMaps INGREDIENT_MAPS;
    Conversions CONVERSIONS;
    QHash<QString, RecipeAmounts> RECIPES;
    NameLists RECIPE_NAMES;
    NameMaps RECIPE_MAPS;
};

// Which data file could not be read, and why.
struct StartupFailure {
    QString file;
    QString description;
    // The message of the start-up failure box (always in English).
    QString message() const;
};

// Gives the parsed document of the data file called `file`
// ("Panuvo1.xml" ...), or why it cannot be read.
using DataFileReader = std::function<Result<XmlDocument>(const QString& file)>;

// Builds the tables from the catalogue, the conversion table and the recipe
// book that `read` gives, asked for in that order; the first failure stops
// the building, so later files are not asked for.
Result<ReferenceData, StartupFailure> build_reference_data(const DataFileReader& read);

// build_reference_data on the data files in the program's directory `dir`.
Result<ReferenceData, StartupFailure> load_reference_data(const QString& dir);

} // namespace panuvo
