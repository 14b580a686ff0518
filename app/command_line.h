#pragma once

#include <QString>
#include <QStringList>

namespace panuvo {

// What the command line asks for, decided before anything needs a display.
struct CommandLineAnswer {
    bool run = true; // start the program; otherwise end with `status`
    int status = 0;  // 0 after --help or --version, 2 after a wrong argument
    QString out;     // for standard output
    QString err;     // for standard error
};

// Reads the program's arguments (`arguments` without the program's own
// name): --help and --version, and Qt's own options (-platform, -display,
// -style ...), which are left for Qt to act on.
CommandLineAnswer read_command_line(const QStringList& arguments, const QString& version);

} // namespace panuvo
