#pragma once

#include "data/result.h"
#include "data/xml_tree.h"

#include <QString>
#include <array>
#include <optional>

namespace panuvo {

// The names of one catalogue entry or recipe in the six languages, indexed
// by Lang: the NL name, then the first <translation> of each other language
// found in its <translations> children. A language without a translation, or
// whose translation has no text, gets the NL name, so that the six lists stay
// aligned. Translations marked NL or with an unknown code are ignored.
std::array<QString, 6> translated_names(const XmlElement& entry, const QString& nl_name);

// Display names longer than this many characters are refused: one of a
// million characters made the main window 32,767 px wide (the X11 limit),
// with no field or button within reach. The longest shipped name has 38.
inline constexpr qsizetype MAX_NAME_CHARS = 200;

// The start-up failure for the first of the entry's six names (in Lang
// order) that is longer than MAX_NAME_CHARS, or nothing. `kind` names the
// entry in the message: "ingredient" or "recipe"; `line` is the entry's.
std::optional<ReadError> overlong_name(const std::array<QString, 6>& names, const QString& kind,
                                       qint64 line);

// The entry's `name` attribute, or nothing when absent or empty.
std::optional<QString> entry_name(const XmlElement& entry);

} // namespace panuvo
