#pragma once

#include <QString>

namespace panuvo {

// `name` without its unit marks: every "(g)" or "(ml)", in any case, with the
// white space before and after it. "Boter (g) zacht" -> "Boterzacht".
QString without_unit_marks(const QString& name);

} // namespace panuvo
