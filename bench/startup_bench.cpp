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

// Seconds from building the program's window to its painting, or nothing.
std::optional<double> program_startup(const BenchCatalogue& catalogue) {
    const Clock::time_point start = Clock::now();
    std::optional<AppOnScreen> shown(std::in_place, catalogue.data);
    const Clock::time_point done = Clock::now();
    if (!shown->painted())
        return std::nullopt;
    return seconds_between(start, done);
}

std::optional<double> floor_startup(const BenchCatalogue& catalogue) {
    const Clock::time_point start = Clock::now();
    QWidget* window = build_floor_window(catalogue.row_labels);
    const PaintCounter counter(window);
    window->show();
    const bool painted = wait_until_painted(counter);
    const Clock::time_point done = Clock::now();
    delete window;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!painted)
        return std::nullopt;
    return seconds_between(start, done);
}

// The program's window and the floor window in turn, each first every other
// time, so that both meet the same state of the machine.
void paired_startup(benchmark::State& state, const BenchCatalogue& catalogue) {
    double floor_seconds = 0;
    bool floor_first = false;
    for (auto _ : state) {
        floor_first = !floor_first;
        std::optional<double> floor = floor_first ? floor_startup(catalogue) : std::nullopt;
        const std::optional<double> program = program_startup(catalogue);
        if (!floor_first)
            floor = floor_startup(catalogue);
        if (!program || !floor) {
            state.SkipWithError("a window was not painted");
            return;
        }
        floor_seconds += *floor;
        state.SetIterationTime(*program);
    }
    state.counters[FLOOR_MS] =
        benchmark::Counter(floor_seconds * 1e3, benchmark::Counter::kAvgIterations);
}

} // namespace

void register_startup(const BenchCatalogue& catalogue) {
    configured(benchmark::RegisterBenchmark(
                   startup_name(catalogue.label).c_str(),
                   [&catalogue](benchmark::State& state) { paired_startup(state, catalogue); }))
        ->UseManualTime();
}

} // namespace panuvo::bench
