#include "bench/app_on_screen.h"
#include "bench/bench_names.h"
#include "bench/floor_window.h"
#include "bench/measure.h"
#include "bench/registrations.h"

#include <QCoreApplication>
#include <optional>

namespace panuvo::bench {

benchmark::internal::Benchmark* configured(benchmark::internal::Benchmark* b) {
    return b->Unit(benchmark::kMillisecond)
        ->MinTime(0.2)
        ->Repetitions(REPETITIONS)
        ->ReportAggregatesOnly(true);
}

namespace {

void program_startup(benchmark::State& state, const BenchCatalogue& catalogue) {
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        std::optional<AppOnScreen> shown(std::in_place, catalogue.data);
        const Clock::time_point done = Clock::now();
        if (!shown->painted()) {
            state.SkipWithError("the main window was not painted");
            return;
        }
        state.SetIterationTime(seconds_between(start, done));
        shown.reset();
    }
}

void floor_startup(benchmark::State& state, const BenchCatalogue& catalogue) {
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        QWidget* window = build_floor_window(catalogue.row_labels);
        const PaintCounter counter(window);
        window->show();
        const bool painted = wait_until_painted(counter);
        const Clock::time_point done = Clock::now();
        delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!painted) {
            state.SkipWithError("the floor window was not painted");
            return;
        }
        state.SetIterationTime(seconds_between(start, done));
    }
}

} // namespace

void register_startup(const BenchCatalogue& catalogue) {
    configured(benchmark::RegisterBenchmark(
                   startup_name(PROGRAM_WINDOW, catalogue.label).c_str(),
                   [&catalogue](benchmark::State& state) { program_startup(state, catalogue); }))
        ->UseManualTime();
    configured(benchmark::RegisterBenchmark(
                   startup_name(FLOOR_WINDOW, catalogue.label).c_str(),
                   [&catalogue](benchmark::State& state) { floor_startup(state, catalogue); }))
        ->UseManualTime();
}

} // namespace panuvo::bench
