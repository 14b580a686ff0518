// The worksheet operations of the main window: totals, reset, language
// switch, rescaling and recipe loading.
#include "ui/ingredient_app.h"

#include "data/extra_rows.h"
#include "numbers/numbers.h"
#include "ui/field_text.h"
#include "worksheet/extra_names.h"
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

std::vector<RowText> IngredientApp::row_texts() const {
    const QStringList& names = get_ingredients();
    const std::size_t ingredient_rows = amount_rows_.size() - EXTRA_INGREDIENTS.size();
    std::vector<RowText> rows;
    rows.reserve(amount_rows_.size());
    for (std::size_t i = 0; i < amount_rows_.size(); ++i) {
        const QString& name = i < ingredient_rows ? names.value(qsizetype(i))
                                                  : EXTRA_INGREDIENTS[i - ingredient_rows];
        rows.push_back({name, amount_rows_[i]->text()});
    }
    return rows;
}

void IngredientApp::calculate_total() {
    const std::vector<RowText> rows = row_texts();
    const QString total = total_number_text(sheet_total(rows, get_conversions()));
    total_var.set(total + QStringLiteral(" g"));
    newtotal_var.set(total);
    mark_uncounted_fields(rows);
}

void IngredientApp::reset_extra_names() {
    for (int i = 0; i < int(EXTRA_INGREDIENTS.size()); ++i) {
        QLineEdit* name = extraname_entries.value(EXTRA_INGREDIENTS[i]);
        set_field_text(name, default_extra_name(language, i + 1));
        name->setEnabled(!secondary_window_open());
    }
}

void IngredientApp::reset_values() {
    const SheetStep step(*this);
    const bool enabled = !secondary_window_open();
    for (QLineEdit* field : amount_fields()) {
        set_field_text(field, QStringLiteral("0"));
        field->setEnabled(enabled);
    }
    reset_extra_names();
    total_var.set(QStringLiteral("0 g"));
    newtotal_var.set(QStringLiteral("0"));
}

void IngredientApp::set_language(Lang new_language) {
    const SheetStep step(*this);
    const QStringList old_names = get_ingredients();
    const NameMap& map = data_.INGREDIENT_MAPS.map(language, new_language);
    language = new_language;
    move_rows_to_names(old_names, map);
    reset_extra_names();
    update_language();
    translate_marks();
    toolkit_texts_.use(language);
    fit_to_content();
}

// Every row keeps its field, with its text and its place, under the new name
// at its position; then each remembered text goes back to the field that its
// name keys now. The reader's lists are aligned, so the map sends every name
// to the one at its own row and each field takes back the text it has: then
// nothing needs remembering, and only the fields' states are set.
void IngredientApp::move_rows_to_names(const QStringList& old_names, const NameMap& map) {
    const QStringList& new_names = get_ingredients();
    const qsizetype rows = std::min(new_names.size(), old_names.size());
    bool in_place = new_names.size() == old_names.size();
    for (qsizetype i = 0; i < rows && in_place; ++i)
        in_place = map.lookup(old_names[i]) == new_names[i];

    QHash<QString, QString> remembered;
    if (!in_place)
        for (const QString& old : old_names)
            if (const std::optional<QString> name = map.lookup(old); name && entries.contains(old))
                remembered.insert(*name, entries.value(old)->text());

    const QStringList& label_text = label_texts(language);
    QHash<QString, QLineEdit*> rekeyed;
    rekeyed.reserve(rows + qsizetype(EXTRA_INGREDIENTS.size()));
    for (const QString& key : EXTRA_INGREDIENTS)
        rekeyed.insert(key, entries.value(key));
    for (qsizetype i = 0; i < rows; ++i) {
        labels[i]->setText(label_text[i]);
        QLineEdit* field = amount_rows_[std::size_t(i)];
        if (field->accessibleName() != new_names[i])
            field->setAccessibleName(new_names[i]);
        rekeyed.insert(new_names[i], field);
    }
    entries = std::move(rekeyed);

    const bool enabled = !secondary_window_open();
    if (in_place) {
        for (qsizetype i = 0; i < rows; ++i)
            amount_rows_[std::size_t(i)]->setEnabled(enabled);
        return;
    }
    for (auto it = remembered.cbegin(); it != remembered.cend(); ++it)
        if (QLineEdit* field = entries.value(it.key())) {
            set_field_text(field, it.value());
            field->setEnabled(enabled);
        }
}

void IngredientApp::rescale_values(double new_total) {
    const SheetStep step(*this);
    const RescaledAmounts amounts = rescaled_amounts(row_texts(), get_conversions(), new_total);
    if (amounts.error) {
        show_error(text_of(*amounts.error));
        return;
    }
    const std::vector<QLineEdit*>& fields = amount_fields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        set_field_text(fields[i], amounts.texts[i]);
    // Left disabled, for the closing window to unlock. From the last row up:
    // a focused field that is disabled hands the focus on to the next one in
    // the tab order, and top down the focus would visit, and scroll to, every
    // row below it.
    for (auto field = fields.rbegin(); field != fields.rend(); ++field)
        (*field)->setEnabled(false);
    calculate_total();
}

void IngredientApp::load_recipe(const QString& selected_recipe) {
    fill_recipe(recipe_fill(data_, language, selected_recipe));
}

void IngredientApp::load_recipe_at(int line) {
    fill_recipe(recipe_fill_at(data_, language, line));
}

void IngredientApp::fill_recipe(const RecipeFill& fill) {
    const SheetStep step(*this);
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
