/*
 * Builds the user operations that the benchmarks time on a main window, splitting each into a
 * preparation done once, a setup before every run and the call itself. What an operation keeps
 * between runs sits behind a shared_ptr that its lambdas capture by value, so copies of the
 * operation go on sharing one state.
 */
#include "bench/operations.h"

#include "bench/worksheet_fill.h"
#include "sharing/pdf_writer.h"
#include "ui/ingredient_app.h"

#include <QTemporaryDir>
#include <memory>

namespace panuvo::bench {

namespace {

constexpr double NEW_TOTAL = 5000; // g

void nothing(IngredientApp&) {}

// Each run changes the total, as a user's new amount would.
Operation calculate() {
    auto flip = std::make_shared<bool>(false);
    return {"calculate_total", fill_every_row,
            [flip](IngredientApp& app) {
                *flip = !*flip;
                app.worksheet_grid().set_text(0, Field::amount,
                                              *flip ? QStringLiteral("1") : QStringLiteral("2"));
            },
            [](IngredientApp& app) { return app.calculate_total(), true; }};
}

Operation reset() {
    // Filled before each run, not once, since the run before has reset the sheet.
    return {"reset_values", nothing, fill_every_row,
            [](IngredientApp& app) { return app.reset_values(), true; }};
}

Operation rescale() {
    return {"rescale_values", nothing, fill_every_row,
            [](IngredientApp& app) { return app.rescale_values(NEW_TOTAL), true; }};
}

// Alternates between the first two recipes of the book.
Operation load() {
    auto which = std::make_shared<int>(0);
    return {"load_recipe", nothing, [](IngredientApp& app) { app.enable_ui_elements(); },
            [which](IngredientApp& app) {
                const QStringList names = app.get_recipe_names();
                // Runs take index 0, 1, 0 and so on; the second modulo keeps a book with a single
                // recipe at index 0. The list must not be empty, as its size is the divisor.
                app.load_recipe(names[(*which)++ % 2 % names.size()]);
                return true;
            }};
}

// Alternates between French and English with every row filled.
Operation switch_language() {
    return {"set_language", fill_every_row, nothing, [](IngredientApp& app) {
                app.set_language(app.language == Lang::FR ? Lang::EN : Lang::FR);
                return true;
            }};
}

Operation listing() {
    return {"sheet_listing", fill_every_row, nothing, [](IngredientApp& app) {
                return !build_sheet_listing(sheet_texts_of(app)).total_line.isEmpty();
            }};
}

// Held by a shared_ptr because a QTemporaryDir cannot be copied, which std::function asks of its
// lambdas; the directory goes with the last copy of the operation.
struct PdfState {
    QTemporaryDir dir;
    SheetListing listing;
};

Operation pdf() {
    auto state = std::make_shared<PdfState>();
    return {"pdf_1000_lines",
            [state](IngredientApp& app) {
                fill_every_row(app);
                state->listing =
                    with_line_count(build_sheet_listing(sheet_texts_of(app)), PDF_LINES);
            },
            nothing,
            [state](IngredientApp&) {
                // A true result means failure here, so it is negated into the success that run
                // reports.
                return !save_sheet_pdf(state->dir.filePath(QStringLiteral("bench.pdf")),
                                       QStringLiteral("Benchmark"), state->listing);
            }};
}

} // namespace

std::vector<Operation> make_operations() {
    return {calculate(), reset(), rescale(), load(), switch_language(), listing(), pdf()};
}

} // namespace panuvo::bench
