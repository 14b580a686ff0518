#pragma once

#include "data/xml_tree.h"

#include <QString>
#include <array>

namespace panuvo {

// The names of one catalogue entry or recipe in the six languages, indexed
// by Lang: the NL name, then the first <translation> of each other language
// found in its <translations> children. A language without a translation, or
// whose translation has no text, gets the NL name, so that the six lists stay
// aligned. Translations marked NL or with an unknown code are ignored.
std::array<QString, 6> translated_names(const XmlElement& entry, const QString& nl_name);

// The entry's `name` attribute, or nothing when absent or empty.
std::optional<QString> entry_name(const XmlElement& entry);

} // namespace panuvo
