#pragma once

#include "texts/language.h"

#include <QString>

namespace panuvo {

// The end of the tooltips of the buttons whose operation undo takes back:
// the undo shortcut as the language names it, "Undo: Ctrl+Z" in EN.
QString undo_hint(Lang lang);

} // namespace panuvo
