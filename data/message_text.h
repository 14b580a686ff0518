#pragma once

#include <QString>
#include <QStringView>

namespace panuvo {

// `text` as a start-up failure message shows it: each character that would
// not show (a control character, an invisible format character such as a
// direction override, a line or paragraph separator, half of a surrogate
// pair) is written as its code point, "<U+0001>", so that the reader sees
// what the file holds and the message keeps its shape.
QString visible_text(QStringView text);

// Names and values quoted in a message are cut after this many characters:
// a name of a million characters would make the box as wide as the screen
// allows and hide its button.
inline constexpr qsizetype MAX_QUOTED_CHARS = 60;

// A name or value from a data file as a message quotes it: visible_text of
// its first MAX_QUOTED_CHARS characters, with "…" when there were more.
QString quoted_text(QStringView text);

} // namespace panuvo
