// The worksheet operations of the main window: totals, reset, language
// switch, rescaling and recipe loading, on the sheet's model.
#include "ui/ingredient_app.h"

#include "data/extra_rows.h"
#include "numbers/numbers.h"
#include "ui/platform/interface_locale.h"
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

// By the rows' names in the current language; the extra rows by their keys.
std::vector<double> IngredientApp::row_factors() const {
    // Factor i belongs to row i, so the order of the two loops matters: first the ingredient rows,
    // then the extra rows below them. sheet_total is given this list along with the readings of
    // the same rows.
    const ConversionMap& conversions = get_conversions();
    const QStringList& names = get_ingredients();
    std::vector<double> factors;
    factors.reserve(std::size_t(sheet_->row_count()));
    // Without a conversion table each ingredient counts at its plain amount. names.value gives an
    // empty name, not an index error, for a row past the end of the list.
    for (int row = 0; row < sheet_->ingredient_rows(); ++row)
        factors.push_back(conversions.isEmpty() ? 1.0 : factor_of(names.value(row), conversions));
    for (const QString& key : EXTRA_INGREDIENTS)
        factors.push_back(factor_of(key, conversions));
    return factors;
}

// The amounts as the model read them, each when its text was written.
void IngredientApp::calculate_total() {
    const std::vector<AmountReading>& amounts = sheet_->amount_readings();
    // When the total is refused, the marks on the fields stay as they are, like the total shown
    // before.
    if (show_total(decide_total(sheet_total(amounts, row_factors()))))
        mark_uncounted_fields(amounts);
}

// Returns false after showing the error, with both variables untouched. Otherwise a number text of
// 250 gives "250 g" in total_var and the bare "250" in newtotal_var.
bool IngredientApp::show_total(const TotalDecision& total) {
    if (total.too_large) {
        show_error(total_too_large(language));
        return false;
    }
    total_var.set(total.number_text + QStringLiteral(" g"));
    newtotal_var.set(total.number_text);
    return true;
}

// Makes the same decision as calculate_total but writes neither total nor marks. True means that
// the error has been shown already.
bool IngredientApp::refuse_total_too_large() {
    if (!decide_total(sheet_total(sheet_->amount_readings(), row_factors())).too_large)
        return false;
    show_error(total_too_large(language));
    return true;
}

std::array<QString, 3> IngredientApp::default_extra_names() const {
    std::array<QString, 3> names;
    for (int i = 0; i < int(names.size()); ++i)
        names[std::size_t(i)] = default_extra_name(language, i + 1);
    return names;
}

void IngredientApp::reset_extra_names() {
    const std::array<QString, 3> names = default_extra_names();
    // The sheet learns the new defaults before the loop writes them as texts. Whatever name a row
    // held is replaced, also on a language switch.
    sheet_->set_default_extra_names(names);
    for (int i = 0; i < int(EXTRA_INGREDIENTS.size()); ++i) {
        const int row = extraname_entries.value(EXTRA_INGREDIENTS[i]);
        sheet_->set_text(row, Field::name, names[std::size_t(i)]);
        sheet_->set_enabled(row, Field::name, !secondary_window_open());
    }
}

void IngredientApp::reset_values() {
    // fill_recipe calls this with a step of its own still open, so steps nest.
    const SheetStep step(*this);
    const bool enabled = !secondary_window_open();
    const QString zero = QStringLiteral("0");
    for (int row = 0; row < sheet_->row_count(); ++row) {
        sheet_->set_text(row, Field::amount, zero);
        sheet_->set_enabled(row, Field::amount, enabled);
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
    // Set before the calls below, which read the member: get_ingredients already answers with the
    // new list, so the old language has to be passed on by hand.
    language = new_language;
    move_rows_to_names(old_language);
    reset_extra_names();
    update_language();
    translate_marks();
    toolkit_texts_.use(language);
    use_interface_locale(root, language);
    // Last, because it measures the window with the new names and labels in place.
    fit_to_content();
}

// Whether the map from `from` to `to` sends every name to the one at its
// own row, as the reader's aligned lists do.
bool IngredientApp::names_in_place(Lang from, Lang to) const {
    const QStringList& old_names = data_.INGREDIENTS[index_of(from)];
    const QStringList& new_names = data_.INGREDIENTS[index_of(to)];
    if (from == to)
        return true;
    const NameMap& map = data_.INGREDIENT_MAPS.map(from, to);
    // Also guards the loop below, which indexes both lists with one counter.
    if (new_names.size() != old_names.size())
        return false;
    for (qsizetype i = 0; i < new_names.size(); ++i)
        if (map.lookup(old_names[i]) != new_names[i])
            return false;
    return true;
}

// Holds the rows of one language at a time. The reference returned is to that single hash, so a
// call for another language refills it under anyone still using the first result.
const QHash<QString, int>& IngredientApp::rows_by_name(Lang lang) const {
    if (keyed_language_ == lang)
        return rows_by_name_;
    const QStringList& names = data_.INGREDIENTS[index_of(lang)];
    const int rows = std::min(int(names.size()), sheet_->ingredient_rows());
    rows_by_name_.clear();
    rows_by_name_.reserve(rows + qsizetype(EXTRA_INGREDIENTS.size()));
    for (int i = 0; i < rows; ++i)
        rows_by_name_.insert(names[i], i);
    // Inserted after the names, because insert replaces an equal key: the extra row wins over an
    // ingredient with the same name. Among equal ingredient names the last row wins.
    for (int i = 0; i < int(EXTRA_INGREDIENTS.size()); ++i)
        rows_by_name_.insert(EXTRA_INGREDIENTS[i], sheet_->extra_row(i));
    keyed_language_ = lang;
    return rows_by_name_;
}

// Every row keeps its place under the new name at its position; then each
// remembered text goes back to the row that its name keys now. With aligned
// lists every row takes back the text it has, and only the states are set.
void IngredientApp::move_rows_to_names(Lang old_language) {
    const QStringList& old_names = data_.INGREDIENTS[index_of(old_language)];
    const QStringList& new_names = get_ingredients();
    const qsizetype rows = std::min(new_names.size(), qsizetype(sheet_->ingredient_rows()));
    const bool in_place = names_in_place(old_language, language);

    // New name to old amount text, all collected before any row is written, so that rows can swap.
    // If A and B hold 5 and 6 and the new list is b, a, this holds a=5, b=6; row 0 then gets 6 and
    // row 1 gets 5.
    QHash<QString, QString> remembered;
    if (!in_place) {
        const NameMap& map = data_.INGREDIENT_MAPS.map(old_language, language);
        const QHash<QString, int>& old_rows = rows_by_name(old_language);
        // An old name without a counterpart is left out, as is one without a row. The extra rows
        // are not in this list, so their amounts stay where they are.
        for (const QString& old : old_names)
            if (const std::optional<QString> name = map.lookup(old); name && old_rows.contains(old))
                remembered.insert(*name, sheet_->text(old_rows.value(old), Field::amount));
    }
    sheet_->set_names(new_names.mid(0, rows));

    const bool enabled = !secondary_window_open();
    if (in_place) {
        for (int i = 0; i < int(rows); ++i)
            sheet_->set_enabled(i, Field::amount, enabled);
        return;
    }
    const QHash<QString, int>& new_rows = entries();
    for (auto it = remembered.cbegin(); it != remembered.cend(); ++it)
        if (const auto row = new_rows.constFind(it.key()); row != new_rows.cend()) {
            sheet_->set_text(*row, Field::amount, it.value());
            sheet_->set_enabled(*row, Field::amount, enabled);
        }
}

void IngredientApp::rescale_values(double new_total) {
    const SheetStep step(*this);
    // All the new amounts are worked out before the first is written, so a refusal below leaves
    // the sheet as it was.
    const RescaledAmounts amounts =
        rescaled_amounts(sheet_->amount_readings(), row_factors(), new_total);
    if (amounts.error || amounts.total_too_large) {
        show_error(amounts.error ? text_of(*amounts.error) : total_too_large(language));
        return;
    }
    for (int row = 0; row < sheet_->row_count(); ++row) {
        sheet_->set_amount(row, amounts.amounts[std::size_t(row)]);
        sheet_->set_enabled(row, Field::amount, false); // for the closing window to unlock
    }
    // The total of the new texts, as calculating it would read them.
    show_total(decide_total(amounts.total));
    mark_uncounted_fields(sheet_->amount_readings());
}

void IngredientApp::load_recipe(const QString& selected_recipe) {
    fill_recipe(recipe_fill(data_, language, selected_recipe));
}

void IngredientApp::load_recipe_at(int line) {
    fill_recipe(recipe_fill_at(data_, language, line));
}

void IngredientApp::fill_recipe(const RecipeFill& fill) {
    const SheetStep step(*this);
    // Clears first, so that rows the recipe does not mention end at 0 and the extra rows it does
    // not name get their default names. Run later, it would wipe the recipe and unlock its fields.
    reset_values();
    const QHash<QString, int>& by_name = entries();
    // A recipe name without a row on the sheet is skipped silently.
    for (const auto& [row_name, amount] : fill.amounts)
        if (const auto row = by_name.constFind(row_name); row != by_name.cend()) {
            sheet_->set_text(*row, Field::amount, amount);
            sheet_->set_enabled(*row, Field::amount, false);
        }
    for (int i = 0; i < int(EXTRA_INGREDIENTS.size()); ++i)
        if (fill.extra_names[i]) {
            const int row = extraname_entries.value(EXTRA_INGREDIENTS[i]);
            sheet_->set_text(row, Field::name, *fill.extra_names[i]);
            sheet_->set_enabled(row, Field::name, false);
        }
    // Needs every amount in place. If this total is refused as too large, the "0 g" from
    // reset_values stays on show.
    calculate_total();
}

} // namespace panuvo
