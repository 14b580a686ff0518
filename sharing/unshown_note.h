#pragma once

#include "texts/language.h"

#include <QString>

namespace panuvo {

// The sentence the PDF confirmations end with when the sheet holds
// characters that no installed font can draw: a line break and the
// pdf_unshown text with each character as its code point ("U+E000,
// U+1F600"), since the box cannot show them either. Empty when
// `characters` is.
QString unshown_note(Lang lang, const QString& characters);

} // namespace panuvo
