#pragma once

#include "data/name_map.h"
#include "data/result.h"
#include "data/xml_tree.h"
#include "texts/language.h"

#include <QHash>
#include <QString>

namespace panuvo {

// Grams per unit of the typed amount, by display name, per language.
using ConversionMap = QHash<QString, double>;
using Conversions = PerLanguage<ConversionMap>;

// Reads the conversion table. Entries are named in Dutch; the NL map keys
// each factor by the name as this file writes it, the other languages by the
// catalogue name whose normalised Dutch name matches. A factor that is not a
// number, or a <conversion> without one, refuses the file.
Result<Conversions> load_conversions(const XmlElement& root, const NameMaps& ingredient_maps);

} // namespace panuvo
