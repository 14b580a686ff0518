#pragma once

#include <QtGlobal>

namespace panuvo {

// Held around the construction of the QApplication. A platform plugin that
// exists but cannot start (eglfs without a graphics device, say) raises a
// fatal error there, after which Qt aborts with a core dump. While a guard
// lives, such an error writes no_display_line with Qt's reason on one line
// and ends the program with status 1, like the other cases without a
// display; other messages go to standard error as Qt writes them.
class PlatformStartGuard {
public:
    PlatformStartGuard();
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;

private:
    QtMessageHandler previous_;
};

} // namespace panuvo
