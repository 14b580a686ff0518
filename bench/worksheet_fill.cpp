/*
 * Moves worksheet contents between IngredientApp and the plain values the benchmarks work on:
 * amounts go in by grid row, and names, texts, labels and the total come out as copies.
 */
#include "bench/worksheet_fill.h"

#include "bench/generated_data.h"
#include "data/extra_rows.h"
#include "ui/ingredient_app.h"

namespace panuvo::bench {

void fill_every_row(IngredientApp& app) {
    WorksheetGrid& grid = app.worksheet_grid();
    for (int row = 0; row < grid.row_count(); ++row) {
        grid.set_text(row, Field::amount, number_text(row % 97 + 0.5));
        grid.set_enabled(row, Field::amount, true);
    }
}

SheetTexts sheet_texts_of(const IngredientApp& app) {
    SheetTexts sheet;
    sheet.language = app.language;
    sheet.ingredient_names = app.get_ingredients();
    const WorksheetGrid& grid = app.worksheet_grid();
    for (auto it = app.entries.cbegin(); it != app.entries.cend(); ++it)
        sheet.amount_texts.insert(it.key(), grid.text(it.value(), Field::amount));
    // extra_names[i] belongs to EXTRA_INGREDIENTS[i]; the key leads to the grid row whose name
    // field is read.
    for (std::size_t i = 0; i < EXTRA_INGREDIENTS.size(); ++i)
        sheet.extra_names[i] =
            grid.text(app.extraname_entries.value(EXTRA_INGREDIENTS[i]), Field::name);
    sheet.total_display = app.total_var.get();
    return sheet;
}

SheetListing with_line_count(const SheetListing& listing, int count) {
    SheetListing sized{{}, listing.total_line};
    for (int i = 0; i < count && !listing.lines.isEmpty(); ++i)
        sized.lines.append(listing.lines[i % listing.lines.size()]);
    return sized;
}

QStringList row_labels(const IngredientApp& app) {
    QStringList texts;
    for (int row = 0; row < app.worksheet_grid().row_count(); ++row)
        texts << app.worksheet_grid().label(row);
    return texts;
}

} // namespace panuvo::bench
