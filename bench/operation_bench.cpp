// The user operations on a main window with every amount field filled (the
// worst case): the call alone (counter call_ms) and the call with the layout
// and repaint work it leaves behind (the time).
#include "bench/registrations.h"
#include "bench/windows.h"

#include "sharing/pdf_writer.h"
#include "sharing/sheet_listing.h"
#include "ui/windows/multiplication_window.h"
#include "ui/windows/recipe_window.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

namespace panuvo::bench {

namespace {

constexpr double NEW_TOTAL = 5000; // g
constexpr int PDF_LINES = 1000;
// Runs per repetition, of which the mean counts: a time of its own for each,
// not as many as fill 0.2 s, which for a call of 30 us took thousands of
// runs, each with its setup and its settling.
constexpr int OPERATION_RUNS = 20;

void nothing(IngredientApp&) {}

// A closed window goes at the event loop's next turn in the program; here,
// where no loop runs, at once: windows left behind would slow every later
// operation that walks the top-level windows, as a language switch does.
void close_windows(IngredientApp& app) {
    app.on_mult_window_close();
    app.on_recipe_window_close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool press(QWidget* window, const char* button) {
    auto* found = window ? window->findChild<QPushButton*>(button) : nullptr;
    if (found)
        found->click();
    return found && !window->isVisible();
}

// The window's listing, its lines repeated to PDF_LINES.
SheetListing long_listing(const IngredientApp& app) {
    const SheetListing listing = build_sheet_listing(app.sheet_texts());
    SheetListing sized{{}, listing.total_line};
    for (int i = 0; i < PDF_LINES && !listing.lines.isEmpty(); ++i)
        sized.lines.append(listing.lines[i % listing.lines.size()]);
    return sized;
}

// Times `run` and the work it leaves behind until the last paint; `setup`
// runs untimed first. Nothing is left for the idle event loop afterwards, so
// an iteration costs its setup and what it measures.
template <class Setup, class Run>
void measure_with_repaint(benchmark::State& state, Setup setup, Run run) {
    double call_ms = 0;
    for (auto _ : state) {
        setup();
        settle();
        const Clock::time_point start = Clock::now();
        const bool ok = run();
        const Clock::time_point called = Clock::now();
        const Clock::time_point painted = std::max(called, settle());
        if (!ok)
            return state.SkipWithError("the operation failed");
        call_ms += ms_between(start, called);
        state.SetIterationTime(ms_between(start, painted) / 1e3);
    }
    state.counters["call_ms"] = benchmark::Counter(call_ms, benchmark::Counter::kAvgIterations);
}

// One main window at a time, kept for the operations of its catalogue: two
// windows would take the activation from each other at every resize.
std::unique_ptr<AppOnScreen> open_window;
std::string open_label;

AppOnScreen& window_for(const BenchCatalogue& catalogue) {
    if (open_label != catalogue.label) {
        open_window.reset();
        open_window = std::make_unique<AppOnScreen>(catalogue.data);
        open_label = catalogue.label;
    }
    return *open_window;
}

void run_operation(benchmark::State& state, const BenchCatalogue& catalogue,
                   const Operation& operation) {
    AppOnScreen& window = window_for(catalogue);
    if (!window.painted)
        return state.SkipWithError("the main window was not painted");
    IngredientApp& app = *window.app;
    operation.prepare(app);
    measure_with_repaint(
        state, [&] { operation.setup(app); }, [&] { return operation.run(app); });
    // The next benchmark finds the main window unlocked.
    close_windows(app);
    settle();
}

} // namespace

std::vector<Operation> make_operations() {
    auto flip = std::make_shared<bool>(false);
    auto second = std::make_shared<bool>(false);
    auto pdf_dir = std::make_shared<QTemporaryDir>();
    auto listing = std::make_shared<SheetListing>();
    return {
        // Each run changes the total, as a user's new amount would.
        {"calculate_total", fill_every_row,
         [flip](IngredientApp& app) {
             *flip = !*flip;
             app.sheet().set_text(0, Field::amount,
                                  *flip ? QStringLiteral("1") : QStringLiteral("2"));
         },
         [](IngredientApp& app) { return app.calculate_total(), true; }},
        {"reset_values", nothing, fill_every_row,
         [](IngredientApp& app) { return app.reset_values(), true; }},
        // As the program runs it: from the open multiplication window, on
        // the sheet that the window locks.
        {"rescale_values", nothing,
         [](IngredientApp& app) {
             close_windows(app);
             fill_every_row(app);
             app.open_multiplication_window();
         },
         [](IngredientApp& app) { return app.rescale_values(NEW_TOTAL), true; }},
        // On a sheet whose every row is filled, alternating between the first
        // two recipes of the book.
        {"load_recipe", nothing, fill_every_row,
         [second](IngredientApp& app) {
             *second = !*second;
             app.load_recipe(app.get_recipe_names().value(*second ? 1 : 0));
             return true;
         }},
        {"set_language", fill_every_row, nothing,
         [](IngredientApp& app) {
             app.set_language(app.language == Lang::FR ? Lang::EN : Lang::FR);
             return true;
         }},
        {"sheet_listing", fill_every_row, nothing,
         [](IngredientApp& app) {
             return !build_sheet_listing(app.sheet_texts()).total_line.isEmpty();
         }},
        // The windows as a baker meets them, each until the main window and
        // the new window are painted: opening them from the unlocked main
        // window, Enter on 12 pieces of 80 g, the choice of a recipe.
        {"open_multiplication_window", fill_every_row, close_windows,
         [](IngredientApp& app) { return app.open_multiplication_window(), true; }},
        {"enter_in_multiplication_window", nothing,
         [](IngredientApp& app) {
             close_windows(app);
             fill_every_row(app);
             app.open_multiplication_window();
             settle();
             auto* window = static_cast<MultiplicationWindow*>(app.mult_window.data());
             window->counts().front()->setText(QStringLiteral("12"));
             window->weights().front()->setText(QStringLiteral("80"));
         },
         [](IngredientApp& app) { return press(app.mult_window, "enter_btn"); }},
        {"open_recipe_window", fill_every_row, close_windows,
         [](IngredientApp& app) { return app.open_recipe_window(), true; }},
        {"choose_in_recipe_window", nothing,
         [](IngredientApp& app) {
             close_windows(app);
             fill_every_row(app);
             app.open_recipe_window();
             settle();
         },
         [second](IngredientApp& app) {
             *second = !*second;
             auto* window = static_cast<RecipeWindow*>(app.recipe_window.data());
             window->list()->setCurrentRow(*second ? 1 : 0); // a click's selection
             return !app.recipe_window;
         }},
        {"pdf_1000_lines",
         [listing](IngredientApp& app) {
             fill_every_row(app);
             *listing = long_listing(app);
         },
         nothing,
         [pdf_dir, listing](IngredientApp&) {
             return !save_sheet_pdf(pdf_dir->filePath(QStringLiteral("bench.pdf")),
                                    QStringLiteral("Benchmark"), *listing);
         }},
    };
}

// Each operation at every catalogue in turn, so that its ratio compares
// figures taken seconds apart, not minutes: this machine's speed drifts.
void register_operations(const Catalogues& catalogues) {
    const auto add = [](const BenchCatalogue& catalogue, const std::string& name, auto measure) {
        configured(
            benchmark::RegisterBenchmark(("op/" + name + "/" + catalogue.label).c_str(), measure),
            OPERATION_RUNS)
            ->UseManualTime();
    };
    for (const Operation& operation : make_operations())
        for (const BenchCatalogue* each : catalogues)
            add(*each, operation.name, [each, operation](benchmark::State& state) {
                run_operation(state, *each, operation);
            });
}

void close_operation_windows() {
    open_window.reset();
    open_label.clear();
}

} // namespace panuvo::bench
