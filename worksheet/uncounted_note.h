#pragma once

#include "texts/language.h"
#include "worksheet/uncounted_amounts.h"

#include <QString>

namespace panuvo {

// The tooltip and accessible description of an amount field that counts for
// nothing, by why: "not a number: counts as 0", "too large: counts as 0" or
// "negative: counts as 0" in EN. Empty for a field that counts.
QString uncounted_note(Lang lang, Uncounted why);

} // namespace panuvo
