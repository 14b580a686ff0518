#pragma once

#include "sharing/sheet_listing.h"

#include <QStringList>

namespace panuvo {
class IngredientApp;
}

namespace panuvo::bench {

// Types an amount into every amount field, the extra rows included: 0.5 to
// 96.5, so that every row counts and is listed.
void fill_every_row(IngredientApp& app);

// What the sharing actions read from the window: the fields' texts as they
// stand and the total display.
SheetTexts sheet_texts_of(const IngredientApp& app);

// `listing` with its lines repeated or cut to exactly `count` lines.
SheetListing with_line_count(const SheetListing& listing, int count);

// The texts of the worksheet's labels as the window shows them in its first
// language: one per catalogue row, then one per extra row.
QStringList row_labels(const IngredientApp& app);

} // namespace panuvo::bench
