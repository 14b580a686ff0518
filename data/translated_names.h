#pragma once

#include "data/result.h"
#include "data/xml_tree.h"
#include "texts/language.h"

#include <QString>
#include <optional>

namespace panuvo {

// The names of one catalogue entry or recipe in every language, indexed by
// Lang: the NL name, then the first <translation> of each other language
// found in its <translations> children. A language without a translation, or
// whose translation has no text, gets the NL name, so that the lists of all
// languages stay aligned. Translations marked NL or with an unknown code are
// ignored.
PerLanguage<QString> translated_names(const XmlElement& entry, const QString& nl_name);

// Display names longer than this many characters are refused: one of a
// million characters made the main window 32,767 px wide (the X11 limit),
// with no field or button within reach. The longest shipped name has 38.
inline constexpr qsizetype MAX_NAME_CHARS = 200;

// Refuses the first of the entry's names (in the order of LANGUAGES) that is
// longer than MAX_NAME_CHARS. `kind` names the entry in the message:
// "ingredient" or "recipe"; `entry` is its element.
Result<void> check_name_lengths(const PerLanguage<QString>& names, const QString& kind,
                                const XmlElement& entry);

// The entry's `name` attribute, or nothing when absent or empty.
std::optional<QString> entry_name(const XmlElement& entry);

} // namespace panuvo
