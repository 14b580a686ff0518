// The worksheet operations of the main window: totals, reset, language
// switch, rescaling and recipe loading.
#include "ui/ingredient_app.h"

#include "data/extra_rows.h"
#include "numbers/numbers.h"
#include "ui/interface_locale.h"
#include "worksheet/extra_names.h"
#include "worksheet/recipe_fill.h"
#include "worksheet/total_decision.h"

namespace panuvo {

const QStringList& IngredientApp::get_ingredients() const {
    return data_.INGREDIENTS[index_of(language)];
}

const ConversionMap& IngredientApp::get_conversions() const {
    return data_.CONVERSIONS[index_of(language)];
}

std::vector<RowText> IngredientApp::row_texts() const {
    const WorksheetGrid& grid = *worksheet_grid_;
    const QStringList& names = get_ingredients();
    const int ingredient_rows = grid.row_count() - int(EXTRA_INGREDIENTS.size());
    std::vector<RowText> rows;
    rows.reserve(std::size_t(grid.row_count()));
    for (int row = 0; row < grid.row_count(); ++row) {
        const QString& name =
            row < ingredient_rows ? names.value(row) : EXTRA_INGREDIENTS[row - ingredient_rows];
        rows.push_back({name, grid.text(row, Field::amount)});
    }
    return rows;
}

const std::vector<double>& IngredientApp::row_factors() {
    std::optional<std::vector<double>>& kept = row_factors_[index_of(language)];
    if (!kept) {
        const ConversionMap& conversions = get_conversions();
        kept.emplace();
        for (const RowText& row : row_texts())
            kept->push_back(factor_of(row.name, conversions));
    }
    return *kept;
}

// The amounts as the grid has read them, each when its text was set or typed.
void IngredientApp::calculate_total() {
    const std::vector<AmountReading>& amounts = worksheet_grid_->amount_readings();
    if (show_total(decide_total(sheet_total(amounts, row_factors()))))
        mark_uncounted_fields(amounts);
}

bool IngredientApp::show_total(const TotalDecision& total) {
    if (total.too_large) {
        show_error(total_too_large(language));
        return false;
    }
    total_var.set(total.number_text + QStringLiteral(" g"));
    newtotal_var.set(total.number_text);
    return true;
}

bool IngredientApp::refuse_total_too_large() {
    if (!decide_total(sheet_total(worksheet_grid_->amount_readings(), row_factors())).too_large)
        return false;
    show_error(total_too_large(language));
    return true;
}

void IngredientApp::reset_extra_names() {
    WorksheetGrid& grid = *worksheet_grid_;
    for (int i = 0; i < int(EXTRA_INGREDIENTS.size()); ++i) {
        const int row = extraname_entries.value(EXTRA_INGREDIENTS[i]);
        grid.set_text(row, Field::name, default_extra_name(language, i + 1));
        grid.set_enabled(row, Field::name, !secondary_window_open());
    }
}

void IngredientApp::reset_values() {
    const SheetStep step(*this);
    WorksheetGrid& grid = *worksheet_grid_;
    const bool enabled = !secondary_window_open();
    const QString zero = QStringLiteral("0");
    for (int row = 0; row < grid.row_count(); ++row) {
        grid.set_text(row, Field::amount, zero);
        grid.set_enabled(row, Field::amount, enabled);
    }
    reset_extra_names();
    total_var.set(QStringLiteral("0 g"));
    newtotal_var.set(QStringLiteral("0"));
}

void IngredientApp::set_language(Lang new_language) {
    const SheetStep step(*this);
    switch_language(new_language);
}

void IngredientApp::switch_language(Lang new_language) {
    const Lang old_language = language;
    language = new_language;
    move_rows_to_names(old_language);
    reset_extra_names();
    update_language();
    translate_marks();
    toolkit_texts_.use(language);
    use_interface_locale(root, language);
    fit_to_content();
}

// Whether the map from `from` to `to` sends every name to the one at its own
// row. The lists and maps are the program's constants: each pair is looked
// at once.
bool IngredientApp::names_in_place(Lang from, Lang to) {
    std::optional<bool>& known = names_in_place_[index_of(from)][index_of(to)];
    if (!known) {
        const QStringList& old_names = data_.INGREDIENTS[index_of(from)];
        const QStringList& new_names = data_.INGREDIENTS[index_of(to)];
        const NameMap& map = data_.INGREDIENT_MAPS.map(from, to);
        bool in_place = new_names.size() == old_names.size();
        for (qsizetype i = 0; i < new_names.size() && in_place; ++i)
            in_place = map.lookup(old_names[i]) == new_names[i];
        known = in_place;
    }
    return *known;
}

// The extra rows, and the first `rows` ingredient rows under the names of
// `lang` at their positions: made once per language and kept.
const QHash<QString, int>& IngredientApp::rows_by_name(Lang lang, qsizetype rows) {
    std::optional<std::pair<qsizetype, QHash<QString, int>>>& kept = rows_by_name_[index_of(lang)];
    if (!kept || kept->first != rows) {
        const QStringList& names = data_.INGREDIENTS[index_of(lang)];
        QHash<QString, int> keyed;
        keyed.reserve(rows + qsizetype(EXTRA_INGREDIENTS.size()));
        for (const QString& key : EXTRA_INGREDIENTS)
            keyed.insert(key, entries.value(key));
        for (int i = 0; i < int(rows); ++i)
            keyed.insert(names[i], i);
        kept.emplace(rows, std::move(keyed));
    }
    return kept->second;
}

// Every row keeps its field, with its text and its place, under the new name
// at its position; then each remembered text goes back to the field that its
// name keys now. The reader's lists are aligned, so the map sends every name
// to the one at its own row and each field takes back the text it has: then
// nothing needs remembering, and only the fields' states are set.
void IngredientApp::move_rows_to_names(Lang old_language) {
    WorksheetGrid& grid = *worksheet_grid_;
    const QStringList& old_names = data_.INGREDIENTS[index_of(old_language)];
    const QStringList& new_names = get_ingredients();
    const NameMap& map = data_.INGREDIENT_MAPS.map(old_language, language);
    const qsizetype rows = std::min(new_names.size(), old_names.size());
    const bool in_place = names_in_place(old_language, language);

    QHash<QString, QString> remembered;
    if (!in_place)
        for (const QString& old : old_names)
            if (const std::optional<QString> name = map.lookup(old); name && entries.contains(old))
                remembered.insert(*name, grid.text(entries.value(old), Field::amount));

    grid.name_ingredient_rows(label_texts(language).mid(0, rows), new_names.mid(0, rows));
    entries = rows_by_name(language, rows);

    const bool enabled = !secondary_window_open();
    if (in_place) {
        for (int i = 0; i < int(rows); ++i)
            grid.set_enabled(i, Field::amount, enabled);
        return;
    }
    for (auto it = remembered.cbegin(); it != remembered.cend(); ++it)
        if (const auto row = entries.constFind(it.key()); row != entries.cend()) {
            grid.set_text(*row, Field::amount, it.value());
            grid.set_enabled(*row, Field::amount, enabled);
        }
}

void IngredientApp::rescale_values(double new_total) {
    const SheetStep step(*this);
    const RescaledAmounts amounts =
        rescaled_amounts(worksheet_grid_->amount_readings(), row_factors(), new_total);
    if (amounts.error || amounts.total_too_large) {
        show_error(amounts.error ? text_of(*amounts.error) : total_too_large(language));
        return;
    }
    WorksheetGrid& grid = *worksheet_grid_;
    for (int row = 0; row < grid.row_count(); ++row)
        grid.set_amount(row, amounts.amounts[std::size_t(row)]);
    // Left disabled, for the closing window to unlock. From the last row up:
    // a focused field that is disabled hands the focus on to the next one in
    // the tab order, and top down the focus would visit, and scroll to, every
    // row below it.
    for (int row = grid.row_count() - 1; row >= 0; --row)
        grid.set_enabled(row, Field::amount, false);
    // The total of the new texts, as calculating it would read them.
    show_total(decide_total(amounts.total));
    mark_uncounted_fields(grid.amount_readings());
}

void IngredientApp::load_recipe(const QString& selected_recipe) {
    fill_recipe(recipe_fill(data_, language, selected_recipe));
}

void IngredientApp::load_recipe_at(int line) {
    fill_recipe(recipe_fill_at(data_, language, line));
}

void IngredientApp::fill_recipe(const RecipeFill& fill) {
    const SheetStep step(*this);
    WorksheetGrid& grid = *worksheet_grid_;
    reset_values();
    for (const auto& [row_name, amount] : fill.amounts)
        if (const auto row = entries.constFind(row_name); row != entries.cend()) {
            grid.set_text(*row, Field::amount, amount);
            grid.set_enabled(*row, Field::amount, false);
        }
    for (int i = 0; i < int(EXTRA_INGREDIENTS.size()); ++i)
        if (fill.extra_names[i]) {
            const int row = extraname_entries.value(EXTRA_INGREDIENTS[i]);
            grid.set_text(row, Field::name, *fill.extra_names[i]);
            grid.set_enabled(row, Field::name, false);
        }
    calculate_total();
}

} // namespace panuvo
