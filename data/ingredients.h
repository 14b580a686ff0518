#pragma once

#include "data/name_map.h"
#include "data/result.h"
#include "data/xml_tree.h"

#include <QString>

namespace panuvo {

// Reads the ingredient catalogue: the display names of every ingredient in
// the six languages, in catalogue order. Refuses a catalogue in which two
// ingredients share a name in one language, or one is named like an extra
// row, since every name keys one amount field.
Result<NameLists> load_ingredients(const XmlElement& root);

// The key by which the conversion table matches a name: every unit mark
// "(g)" or "(ml)" (any case) removed with the white space around it, then
// lower-cased by the full Unicode rules of no particular language. "Melk (ml)"
// -> "melk", "Boter (g) zacht" -> "boterzacht", "ΌΣΟΣ" -> "όσος".
QString normalize_ingredient_name(const QString& name);

} // namespace panuvo
