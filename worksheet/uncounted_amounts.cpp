#include "worksheet/uncounted_amounts.h"

#include "numbers/numbers.h"

namespace panuvo {

Uncounted uncounted_amount(QStringView text) {
    if (text.trimmed().isEmpty())
        return Uncounted::no;
    const std::optional<double> number = read_number(text);
    if (!number)
        return Uncounted::unreadable;
    return *number < 0 ? Uncounted::negative : Uncounted::no;
}

} // namespace panuvo
