#pragma once

#include "bench/paint_wait.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <string>

namespace panuvo::bench {

using Clock = std::chrono::steady_clock;

inline double seconds_between(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// The counter that holds the time of the call alone, in ms per run.
inline const std::string CALL_MS = "call_ms";
// The counter that holds the floor window's start-up, in ms per run.
inline const std::string FLOOR_MS = "floor_ms";

// Times `run` and the layout and repaint work it leaves behind; `setup` runs
// untimed before each run. The iteration time is the whole; CALL_MS the
// call alone. A run that returns false stops the benchmark with an error.
template <class Setup, class Run>
void measure_with_repaint(benchmark::State& state, Setup setup, Run run) {
    double call_seconds = 0;
    for (auto _ : state) {
        setup();
        settle();
        const Clock::time_point start = Clock::now();
        const bool ok = run();
        const Clock::time_point called = Clock::now();
        settle();
        const Clock::time_point done = Clock::now();
        if (!ok) {
            state.SkipWithError("the operation failed");
            return;
        }
        call_seconds += seconds_between(start, called);
        state.SetIterationTime(seconds_between(start, done));
    }
    state.counters[CALL_MS] =
        benchmark::Counter(call_seconds * 1e3, benchmark::Counter::kAvgIterations);
}

} // namespace panuvo::bench
