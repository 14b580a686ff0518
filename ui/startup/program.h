#pragma once

#include "ui/startup/component_check.h"

#include <QString>

namespace panuvo {

class Desktop;
class Dialogs;

// The whole run: reads the data files from `data_dir`, shows the start-up
// failure box and returns 1 when one cannot be read; otherwise builds the
// main window and runs the event loop until the window is closed, and
// returns 0. Needs a QApplication.
int run_program(const QString& data_dir, Dialogs& dialogs, Desktop& desktop,
                int notice_ms = COMPONENT_NOTICE_MS);

} // namespace panuvo
