#pragma once

#include "data/name_map.h"
#include "data/result.h"
#include "data/xml_tree.h"

#include <QHash>
#include <QString>
#include <array>

namespace panuvo {

// Grams per unit of the typed amount, by display name, per language.
using ConversionMap = QHash<QString, double>;
using Conversions = std::array<ConversionMap, 6>;

// Reads the conversion table. Entries are named in Dutch; the NL map keys
// each factor by the name as this file writes it, the other languages by the
// catalogue name whose normalised Dutch name matches. A factor that is not a
// number, or a <conversion> without one, refuses the file.
Result<Conversions> load_conversions(const XmlElement& root, const NameMaps& ingredient_maps);

} // namespace panuvo
