#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace panuvo {

// The components the program needs, by the names the start-up notices
// show: the windowing toolkit, then the PDF writer, with their versions.
QStringList REQUIRED_LIBRARIES();

inline constexpr int COMPONENT_NOTICE_MS = 2000;

// Shows "Panuvo - <name> found" for each component, one notice after the
// other, each for `notice_ms`, and returns once the last has closed.
// Returns false when the main window was closed meanwhile.
bool check_and_install_libraries(QWidget* root, int notice_ms = COMPONENT_NOTICE_MS);

} // namespace panuvo
