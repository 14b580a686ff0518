#pragma once

#include "bench/catalogues.h"

namespace benchmark::internal {
class Benchmark;
}

namespace panuvo::bench {

// Every benchmark repeats this often and reports the median.
inline constexpr int REPETITIONS = 5;

// Start-up to a painted window, the program's and the floor's.
void register_startup(const BenchCatalogue& catalogue);
// The user operations on one main window per catalogue.
void register_operations(const BenchCatalogue& catalogue);
// Reading the three data files, and the XML reader alone on their bytes.
void register_loading(const BenchCatalogue& catalogue);
// The XML reader against expat and Python's ElementTree on the same bytes.
void register_xml_reading(const BenchCatalogue& catalogue);

// Closes the windows that the operation benchmarks keep between runs.
void close_operation_windows();

// The settings all benchmarks share: milliseconds, repetitions, medians.
benchmark::internal::Benchmark* configured(benchmark::internal::Benchmark* b);

} // namespace panuvo::bench
