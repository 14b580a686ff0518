#include "ui/program_icon.h"

namespace panuvo {

QIcon program_icon() {
    // The PNGs rendered from desktop/icons/panuvo.svg; drawing the SVG itself
    // would need Qt's SVG module, which the program does not otherwise use.
    // A window's icon is drawn in title bars and task switchers, up to 32 px
    // at twice the scale; docks and Wayland take the menu entry's icon. Qt
    // decodes each file as it is added, and the 128 and 256 px ones took a
    // fifth of the start-up of a 43-row window.
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/panuvo-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace panuvo
