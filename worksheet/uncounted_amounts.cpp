/*
 * Tells why an amount counts 0, using `read_amount` for texts and the sign for numbers.
 */
#include "worksheet/uncounted_amounts.h"

#include "worksheet/sheet_totals.h"

namespace panuvo {

Uncounted uncounted_amount(QStringView text) {
    return read_amount(text).uncounted;
}

Uncounted uncounted_number(double number) {
    return number < 0 ? Uncounted::negative : Uncounted::no;
}

} // namespace panuvo
