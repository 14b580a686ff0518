#pragma once

#include "sharing/sheet_listing.h"

namespace panuvo::testing {

// A listing of `count` lines "Row 1: 1.0", "Row 2: 1.0", ... and a total line.
inline SheetListing listing_of(int count) {
    SheetListing listing;
    for (int i = 1; i <= count; ++i)
        listing.lines.append(QStringLiteral("Row %1: 1.0").arg(i));
    listing.total_line = "Total weight : 0 g";
    return listing;
}

} // namespace panuvo::testing
