#pragma once

#include <QStringView>

namespace panuvo {

// Whether an amount field's text counts 0 although something was typed in
// it: unreadable ("500g", "1 000") or negative ("-200"). An empty field, or
// one of blanks only, shows nothing and is nothing typed.
bool is_uncounted_amount(QStringView text);

} // namespace panuvo
