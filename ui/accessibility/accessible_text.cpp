/*
 * Cuts ranges out of read_only_text, asked anew at each call, and reports its whole length as one
 * run without attributes.
 */
#include "ui/accessibility/accessible_text.h"

namespace panuvo {

void AccessibleReadOnlyText::selection(int, int* start, int* end) const {
    *start = *end = 0;
}

QString AccessibleReadOnlyText::text(int start, int end) const {
    return read_only_text().mid(start, end - start);
}

QString AccessibleReadOnlyText::attributes(int, int* start, int* end) const {
    *start = 0;
    *end = characterCount();
    return QString();
}

} // namespace panuvo
