#pragma once

#include "bench/catalogues.h"
#include "bench/measure.h"

#include <QString>
#include <optional>

namespace panuvo::bench {

// What a new process of this program measures about one window: the time
// from entering main() to the painted window (reading the data files
// included), and its peak resident memory (VmHWM).
struct FreshFigures {
    double startup_ms = 0;
    double peak_mb = 0;
    double peak_after_operations_mb = 0; // the program's, after one of each operation
};

// True when this process was started to measure one fresh window.
bool is_fresh_process(int argc, char** argv);
// The measurement of such a process; prints its figures on stdout.
int run_fresh_process(int argc, char** argv, Clock::time_point main_entered);

// Medians of `runs` new processes showing the program's window on
// `catalogue`, or the floor window with the same rows.
std::optional<FreshFigures> fresh_program(const BenchCatalogue& catalogue, int runs,
                                          QString& error);
std::optional<FreshFigures> fresh_floor(const BenchCatalogue& catalogue, int runs, QString& error);

} // namespace panuvo::bench
