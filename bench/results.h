#pragma once

#include "bench/catalogues.h"
#include "bench/fresh_process.h"

#include <benchmark/benchmark.h>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace panuvo::bench {

// The median of one benchmark's repetitions, in ms, and of its counters
// (CALL_MS, FLOOR_MS).
struct Median {
    double ms = 0;
    std::map<std::string, double> counters;
    std::optional<double> counter(const std::string& name) const;
};

// Google Benchmark's console output, keeping the medians for the summary.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    CollectingReporter(); // in colour only on a terminal
    void ReportRuns(const std::vector<Run>& runs) override;
    std::map<std::string, Median> medians; // by benchmark name
};

// The tables of figures and ratios against the goals, in Markdown.
void print_summary(std::ostream& out, const std::vector<const BenchCatalogue*>& catalogues,
                   const std::map<std::string, Median>& medians,
                   const std::map<std::string, FreshPair>& fresh);

} // namespace panuvo::bench
