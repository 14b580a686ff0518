// The worksheet operations of the main window: totals, reset, language
// switch, rescaling and recipe loading.
#include "ui/ingredient_app.h"

#include "data/extra_rows.h"
#include "ui/field_text.h"
#include "worksheet/extra_names.h"
#include "worksheet/numbers.h"
#include "worksheet/recipe_fill.h"

#include <QLabel>
#include <QLineEdit>

namespace panuvo {

const QStringList& IngredientApp::get_ingredients() const {
    return data_.INGREDIENTS[index_of(language)];
}

const ConversionMap& IngredientApp::get_conversions() const {
    return data_.CONVERSIONS[index_of(language)];
}

std::vector<QLineEdit*> IngredientApp::amount_fields() const {
    std::vector<QLineEdit*> fields;
    for (const QString& name : get_ingredients())
        fields.push_back(entries.value(name));
    for (const QString& key : EXTRA_INGREDIENTS)
        fields.push_back(entries.value(key));
    return fields;
}

std::vector<RowText> IngredientApp::row_texts() const {
    std::vector<RowText> rows;
    for (const QString& name : get_ingredients())
        rows.push_back({name, entries.value(name)->text()});
    for (const QString& key : EXTRA_INGREDIENTS)
        rows.push_back({key, entries.value(key)->text()});
    return rows;
}

void IngredientApp::calculate_total() {
    const QString total = total_number_text(sheet_total(row_texts(), get_conversions()));
    total_var.set(total + QStringLiteral(" g"));
    newtotal_var.set(total);
    mark_uncounted_fields();
}

void IngredientApp::reset_extra_names() {
    for (int i = 0; i < int(EXTRA_INGREDIENTS.size()); ++i) {
        QLineEdit* name = extraname_entries.value(EXTRA_INGREDIENTS[i]);
        set_field_text(name, default_extra_name(language, i + 1));
        name->setEnabled(!secondary_window_open());
    }
}

void IngredientApp::reset_values() {
    for (QLineEdit* field : amount_fields()) {
        set_field_text(field, QStringLiteral("0"));
        field->setEnabled(!secondary_window_open());
    }
    reset_extra_names();
    total_var.set(QStringLiteral("0 g"));
    newtotal_var.set(QStringLiteral("0"));
}

void IngredientApp::set_language(Lang new_language) {
    const QStringList old_names = get_ingredients();
    const NameMap& map = data_.INGREDIENT_MAPS.map(language, new_language);
    language = new_language;
    const QStringList& new_names = get_ingredients();

    QHash<QString, QString> remembered;
    for (const QString& old : old_names)
        if (const std::optional<QString> name = map.lookup(old); name && entries.contains(old))
            remembered.insert(*name, entries.value(old)->text());

    // The reader keeps the six lists aligned and of one length, so every
    // row moves to the new name at its own position.
    QHash<QString, QLineEdit*> rekeyed;
    for (const QString& key : EXTRA_INGREDIENTS)
        rekeyed.insert(key, entries.value(key));
    for (qsizetype i = 0; i < new_names.size() && i < old_names.size(); ++i) {
        labels[i]->setText(new_names[i] + QStringLiteral(" :"));
        QLineEdit* field = entries.value(old_names[i]);
        field->setAccessibleName(new_names[i]);
        rekeyed.insert(new_names[i], field);
    }
    entries = rekeyed;

    for (auto it = remembered.cbegin(); it != remembered.cend(); ++it)
        if (QLineEdit* field = entries.value(it.key())) {
            set_field_text(field, it.value());
            field->setEnabled(!secondary_window_open());
        }
    reset_extra_names();
    update_language();
    translate_marks();
    toolkit_texts_.use(language);
    fit_to_content();
}

void IngredientApp::rescale_values(double new_total) {
    const RescaledAmounts amounts = rescaled_amounts(row_texts(), get_conversions(), new_total);
    if (amounts.error) {
        show_error(text_of(*amounts.error));
        return;
    }
    const std::vector<QLineEdit*> fields = amount_fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        fields[i]->setText(amounts.texts[i]);
        fields[i]->setEnabled(false); // the closing window unlocks them
    }
    calculate_total();
}

void IngredientApp::load_recipe(const QString& selected_recipe) {
    const RecipeFill fill = recipe_fill(data_, language, selected_recipe);
    reset_values();
    for (const auto& [row, amount] : fill.amounts)
        if (QLineEdit* field = entries.value(row)) {
            set_field_text(field, amount);
            field->setEnabled(false);
        }
    for (int i = 0; i < int(EXTRA_INGREDIENTS.size()); ++i)
        if (fill.extra_names[i]) {
            QLineEdit* name = extraname_entries.value(EXTRA_INGREDIENTS[i]);
            set_field_text(name, *fill.extra_names[i]);
            name->setEnabled(false);
        }
    calculate_total();
}

} // namespace panuvo
