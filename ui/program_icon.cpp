#include "ui/program_icon.h"

namespace panuvo {

QIcon program_icon() {
    // The PNGs rendered from desktop/icons/panuvo.svg; drawing the SVG itself
    // would need Qt's SVG module, which the program does not otherwise use.
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/panuvo-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace panuvo
