#pragma once

#include "data/conversions.h"
#include "data/name_map.h"
#include "data/recipes.h"

#include <QString>
#include <variant>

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

// Reads the catalogue, the conversion table and the recipe book from the
// program's directory `dir`, in that order; the first failure stops the
// reading, so later files are not opened.
std::variant<ReferenceData, StartupFailure> load_reference_data(const QString& dir);

} // namespace panuvo
