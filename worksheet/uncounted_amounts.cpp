#include "worksheet/uncounted_amounts.h"

#include "numbers/numbers.h"

namespace panuvo {

// Read first: nearly every field holds a number.
Uncounted uncounted_amount(QStringView text) {
    if (const std::optional<double> number = read_number(text))
        return uncounted_number(*number);
    return text.trimmed().isEmpty() ? Uncounted::no : Uncounted::unreadable;
}

Uncounted uncounted_number(double number) {
    return number < 0 ? Uncounted::negative : Uncounted::no;
}

} // namespace panuvo
