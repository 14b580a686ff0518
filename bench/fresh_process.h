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

// The program's window and the floor window on one catalogue.
struct FreshPair {
    FreshFigures program;
    FreshFigures floor;
};

// True when this process was started to measure one fresh window.
bool is_fresh_process(int argc, char** argv);
// The measurement of such a process; prints its figures on stdout.
int run_fresh_process(int argc, char** argv, Clock::time_point main_entered);

// Medians of `runs` new processes showing the program's window on
// `catalogue` and as many showing the floor window with the same rows, one
// after the other in turn, so that a change in the machine's load meets both.
std::optional<FreshPair> fresh_pair(const BenchCatalogue& catalogue, int runs, QString& error);

} // namespace panuvo::bench
