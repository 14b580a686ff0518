#pragma once

#include <QHash>
#include <QString>

namespace panuvo::testing {

// The keys of the [Desktop Entry] group of a .desktop file, with their raw
// values; empty when the file cannot be read.
QHash<QString, QString> read_desktop_entry(const QString& path);

// The program an Exec value runs, with the value's escapes and quotes undone
// as a launcher undoes them ("\\$" -> "$", "%%" -> "%"). Only the first
// argument is returned.
QString exec_program(const QString& exec);

} // namespace panuvo::testing
