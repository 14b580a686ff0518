#pragma once

#include <QStringView>

namespace panuvo {

// Why an amount field's text counts 0 although something was typed in it.
enum class Uncounted {
    no,         // it counts as it reads, or nothing was typed
    unreadable, // "500g", "1 000", "abc"
    too_large,  // "1.8e308": a number beyond the largest double, of either sign
    negative,   // "-200"
};

// An empty field, or one of blanks only, shows nothing and is nothing typed.
Uncounted uncounted_amount(QStringView text);
// The same for a text that reads as `number`.
Uncounted uncounted_number(double number);

} // namespace panuvo
