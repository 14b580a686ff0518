// What screen readers call the extra rows' fields: what the row shows now.
#include "ui/ingredient_app.h"

#include "data/extra_rows.h"
#include "worksheet/extra_names.h"

namespace panuvo {

// The name field by the name it holds, or by the row's default name while
// it is blank; the amount by the same name in grams, as the row's "(g) :"
// label reads, without a second "(g)" after a name that ends in one.
void IngredientApp::name_extra_row(int index) {
    WorksheetGrid& grid = *worksheet_grid_;
    const int row = extraname_entries.value(EXTRA_INGREDIENTS[std::size_t(index)]);
    QString shown = grid.text(row, Field::name).trimmed();
    if (shown.isEmpty())
        shown = default_extra_name(language, index + 1);
    grid.set_accessible_name(row, Field::name, shown);
    const QString grams = QStringLiteral("(g)");
    grid.set_accessible_name(row, Field::amount,
                             shown.endsWith(grams) ? shown : shown + u' ' + grams);
}

} // namespace panuvo
