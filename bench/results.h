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

// The median of one benchmark's repetitions, in ms.
struct Median {
    double ms = 0;
    std::optional<double> call_ms; // the call alone, where measured apart
};

// Google Benchmark's console output, keeping the medians for the summary.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    CollectingReporter(); // in colour only on a terminal
    void ReportRuns(const std::vector<Run>& runs) override;
    std::map<std::string, Median> medians; // by benchmark name
};

// The fresh-process figures of one catalogue.
struct FreshPair {
    std::optional<FreshFigures> program;
    std::optional<FreshFigures> floor;
};

// The tables of figures and ratios against the goals, in Markdown.
void print_summary(std::ostream& out, const std::vector<const BenchCatalogue*>& catalogues,
                   const std::map<std::string, Median>& medians,
                   const std::map<std::string, FreshPair>& fresh);

} // namespace panuvo::bench
