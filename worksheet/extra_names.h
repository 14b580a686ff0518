#pragma once

#include "texts/language.h"

#include <QString>

namespace panuvo {

// The name an extra row's name field shows by default: "supplémentaire 2"
// in FR, "zusätzlich 2" in DE, "extra 2" otherwise. `row` counts from 1.
QString default_extra_name(Lang lang, int row);

// The name a recipe writes into the first extra row, which recipes use for
// cream: "Crème (g)" in FR.
QString cream_name(Lang lang);

} // namespace panuvo
