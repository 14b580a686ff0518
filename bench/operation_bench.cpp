#include "bench/app_on_screen.h"
#include "bench/bench_names.h"
#include "bench/floor_window.h"
#include "bench/measure.h"
#include "bench/operations.h"
#include "bench/registrations.h"

#include <QLineEdit>
#include <map>
#include <memory>

namespace panuvo::bench {

namespace {

// One window per catalogue, built by the first operation that needs it.
std::map<std::string, std::unique_ptr<AppOnScreen>>& windows() {
    static std::map<std::string, std::unique_ptr<AppOnScreen>> open;
    return open;
}

AppOnScreen& window_for(const BenchCatalogue& catalogue) {
    std::unique_ptr<AppOnScreen>& window = windows()[catalogue.label];
    if (!window)
        window = std::make_unique<AppOnScreen>(catalogue.data);
    return *window;
}

void run_operation(benchmark::State& state, const BenchCatalogue& catalogue,
                   const Operation& operation) {
    AppOnScreen& window = window_for(catalogue);
    if (!window.painted()) {
        state.SkipWithError("the main window was not painted");
        return;
    }
    IngredientApp& app = window.app();
    operation.prepare(app);
    measure_with_repaint(
        state, [&] { operation.setup(app); }, [&] { return operation.run(app); });
}

// The floor of the operations that write every amount: the bare window's
// fields, in blocks as the program's, each given a new text per run.
void rewrite_floor_fields(benchmark::State& state, const BenchCatalogue& catalogue) {
    const std::unique_ptr<QWidget> window(build_block_floor_window(catalogue.row_labels));
    const PaintCounter counter(window.get());
    window->show();
    if (!wait_until_painted(counter)) {
        state.SkipWithError("the floor window was not painted");
        return;
    }
    const QList<QLineEdit*> fields = window->findChildren<QLineEdit*>();
    bool flip = false;
    measure_with_repaint(
        state, [] {},
        [&] {
            flip = !flip;
            const QString text = flip ? QStringLiteral("25.0") : QStringLiteral("12.5");
            for (QLineEdit* field : fields)
                field->setText(text);
            return true;
        });
}

} // namespace

void register_operations(const BenchCatalogue& catalogue) {
    configured(benchmark::RegisterBenchmark(operation_name(FLOOR_REWRITE, catalogue.label).c_str(),
                                            [&catalogue](benchmark::State& state) {
                                                rewrite_floor_fields(state, catalogue);
                                            }))
        ->UseManualTime();
    for (Operation& operation : make_operations())
        configured(
            benchmark::RegisterBenchmark(operation_name(operation.name, catalogue.label).c_str(),
                                         [&catalogue, operation](benchmark::State& state) {
                                             run_operation(state, catalogue, operation);
                                         }))
            ->UseManualTime();
}

void close_operation_windows() {
    windows().clear();
}

} // namespace panuvo::bench
