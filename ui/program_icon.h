#pragma once

#include <QIcon>

namespace panuvo {

// The name of the program's menu entry, without ".desktop": docks and task
// switchers find the icon through it and group the windows under it.
inline constexpr const char* DESKTOP_FILE_NAME = "org.panuvo.Panuvo";

// The program's icon at every size its menu entry installs, compiled into
// the program. Each size is read only when it is first drawn.
QIcon program_icon();

} // namespace panuvo
