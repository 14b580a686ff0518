#include "worksheet/uncounted_amounts.h"

#include "numbers/numbers.h"

namespace panuvo {

bool is_uncounted_amount(QStringView text) {
    if (text.trimmed().isEmpty())
        return false;
    const std::optional<double> number = read_number(text);
    return !number || *number < 0;
}

} // namespace panuvo
