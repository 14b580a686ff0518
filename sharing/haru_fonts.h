#pragma once

#include "sharing/text_runs.h"

#include <hpdf.h>

namespace panuvo {

// Loads the TrueType font file into the document, embedded, and returns
// the name libharu knows it by; nothing when libharu refuses it (a format
// it cannot read, a font whose licence forbids embedding), with the error
// left on the document.
const char* load_font(HPDF_Doc doc, const FontFile& file);

} // namespace panuvo
