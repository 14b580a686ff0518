#include "bench/worksheet_fill.h"

#include "bench/generated_data.h"
#include "data/extra_rows.h"
#include "ui/ingredient_app.h"

#include <QLabel>
#include <QLineEdit>

namespace panuvo::bench {

void fill_every_row(IngredientApp& app) {
    int row = 0;
    const auto fill = [&row](QLineEdit* field) {
        field->setText(number_text(row++ % 97 + 0.5));
        field->setEnabled(true);
    };
    for (const QString& name : app.get_ingredients())
        fill(app.entries.value(name));
    for (const QString& key : EXTRA_INGREDIENTS)
        fill(app.entries.value(key));
}

SheetTexts sheet_texts_of(const IngredientApp& app) {
    SheetTexts sheet;
    sheet.language = app.language;
    sheet.ingredient_names = app.get_ingredients();
    for (auto it = app.entries.cbegin(); it != app.entries.cend(); ++it)
        sheet.amount_texts.insert(it.key(), it.value()->text());
    for (std::size_t i = 0; i < EXTRA_INGREDIENTS.size(); ++i)
        sheet.extra_names[i] = app.extraname_entries.value(EXTRA_INGREDIENTS[i])->text();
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
    for (const QLabel* label : app.labels)
        texts << label->text();
    return texts;
}

} // namespace panuvo::bench
