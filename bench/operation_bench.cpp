#include "bench/app_on_screen.h"
#include "bench/bench_names.h"
#include "bench/measure.h"
#include "bench/operations.h"
#include "bench/registrations.h"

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

} // namespace

void register_operations(const BenchCatalogue& catalogue) {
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
