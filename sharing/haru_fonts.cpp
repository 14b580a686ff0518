#include "sharing/haru_fonts.h"

namespace panuvo {

const char* load_font(HPDF_Doc doc, const FontFile& file) {
    // libharu reads a face of a collection only through the call that
    // takes its index, and a single font only through the other one.
    if (file.path.toLower().endsWith(".ttc"))
        return HPDF_LoadTTFontFromFile2(doc, file.path.constData(),
                                        static_cast<HPDF_UINT>(file.index), HPDF_TRUE);
    return HPDF_LoadTTFontFromFile(doc, file.path.constData(), HPDF_TRUE);
}

} // namespace panuvo
