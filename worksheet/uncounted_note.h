#pragma once

#include "texts/language.h"

#include <QString>

namespace panuvo {

// The tooltip and accessible description of an amount field that counts for
// nothing: "not a number: counts as 0" in EN.
QString uncounted_note(Lang lang);

} // namespace panuvo
