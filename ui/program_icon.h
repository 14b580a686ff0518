#pragma once

#include <QIcon>

namespace panuvo {

// The name of the program's menu entry, without ".desktop": docks and task
// switchers find the icon through it and group the windows under it.
inline constexpr const char* DESKTOP_FILE_NAME = "org.panuvo.Panuvo";

// The program's icon for its windows, 16 to 64 px, compiled into the
// program from the PNGs its menu entry installs.
QIcon program_icon();

} // namespace panuvo
