#pragma once

#include "texts/language.h"

#include <QString>
#include <functional>

class QXmlStreamWriter;

// A large catalogue for measuring the program: every base ingredient in
// every grade from every origin, and every dough in every variant.
namespace panuvo::bench {

inline constexpr int GENERATED_INGREDIENTS = 2000; // 40 bases x 5 grades x 10 origins
inline constexpr int GENERATED_RECIPES = 200;      // 20 doughs x 10 variants

// Generated ingredient `variant` (a grade and an origin, from 0 to 49) of
// base ingredient `base`, and back.
int ingredient_index(int base, int variant);
int base_index(int ingredient);

// The display name of generated ingredient `index` in `lang`:
// "Tarwebloem biologisch, België (g)".
QString ingredient_name(int index, Lang lang);
// The display name of generated recipe `index` in `lang`: "Witbrood met zaden".
QString recipe_name(int index, Lang lang);
// Shortest digits that read back to `value`: "1.03", "580".
QString number_text(double value);

// Writes a whole XML document to `path`; false when the file cannot be written.
bool write_xml(const QString& path, const std::function<void(QXmlStreamWriter&)>& body);

// The <translations> of an entry: the name in each language but NL.
void write_translations(QXmlStreamWriter& xml, const std::function<QString(Lang)>& name);

bool write_generated_catalogue(const QString& path);
bool write_generated_conversions(const QString& path);
bool write_generated_recipes(const QString& path);

// Writes the three data files into `dir`, under the names the program reads.
bool write_generated_data(const QString& dir);

} // namespace panuvo::bench
