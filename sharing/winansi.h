#pragma once

#include <QByteArray>
#include <QString>

namespace panuvo {

// The text in Windows-1252, the byte encoding of the standard PDF fonts
// (WinAnsiEncoding): Latin-1 plus the 0x80-0x9F range with "€", "œ", "„",
// "–" and the like. A character it cannot hold, and a NUL, become '?'.
QByteArray to_winansi(const QString& text);

// Whether the standard fonts can show the character: it has a byte in
// Windows-1252 other than NUL.
bool in_winansi(char32_t code);

} // namespace panuvo
