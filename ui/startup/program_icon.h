#pragma once

#include <QIcon>

class QWidget;

namespace panuvo {

// The name of the program's menu entry, without ".desktop": docks and task
// switchers find the icon through it and group the windows under it.
inline constexpr const char* DESKTOP_FILE_NAME = "org.panuvo.Panuvo";

// The program's icon for its windows, 16 to 64 px, compiled into the
// program from the PNGs its menu entry installs.
QIcon program_icon();

// Gives every window of the program its icon once `first_window` has been
// painted for the first time. Reading the icon's files (and, the first time,
// looking up Qt's image formats) took a tenth of the start-up at the shipped
// catalogue, and the title bar that shows it is the window manager's.
void give_icon_after_first_paint(QWidget* first_window);

} // namespace panuvo
