#include "sharing/sheet_listing.h"

#include "data/extra_rows.h"
#include "numbers/numbers.h"
#include "texts/texts.h"

#include <optional>

namespace panuvo {

namespace {

// The amount of a row when it is to be listed: readable and above 0. A row
// without a field counts as unreadable.
std::optional<double> listed_amount(const SheetTexts& sheet, const QString& row) {
    const std::optional<double> amount = read_number(sheet.amount_texts.value(row));
    if (amount && *amount > 0)
        return amount;
    return std::nullopt;
}

} // namespace

SheetListing build_sheet_listing(const SheetTexts& sheet) {
    SheetListing listing;
    for (const QString& name : sheet.ingredient_names)
        if (const auto amount = listed_amount(sheet, name))
            listing.lines.append(name + QStringLiteral(": ") + display_number(*amount));
    for (std::size_t i = 0; i < EXTRA_INGREDIENTS.size(); ++i) {
        const QString name = sheet.extra_names[i].trimmed();
        const auto amount = listed_amount(sheet, EXTRA_INGREDIENTS[i]);
        if (amount && !name.isEmpty())
            listing.lines.append(name + QStringLiteral(" (g): ") + display_number(*amount));
    }
    listing.total_line = text(sheet.language, Key::total) + u' ' + sheet.total_display;
    return listing;
}

} // namespace panuvo
