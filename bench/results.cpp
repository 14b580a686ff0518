/*
 * Prints benchmark results to the console and keeps each median with its counters for a later
 * lookup by name.
 */
#include "bench/results.h"

#include <unistd.h>

namespace panuvo::bench {

CollectingReporter::CollectingReporter()
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

std::optional<double> Median::counter(const std::string& name) const {
    const auto found = counters.find(name);
    if (found == counters.end())
        return std::nullopt;
    return found->second;
}

void CollectingReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // A failed benchmark gets no entry, so a lookup in medians must allow for a missing name.
        if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median" ||
            run.error_occurred)
            continue;
        Median median{run.GetAdjustedRealTime(), {}};
        for (const auto& [name, counter] : run.counters)
            median.counters[name] = counter.value;
        // The function name leaves out suffixes such as "/manual_time", so the key is the name
        // given at registration.
        medians[run.run_name.function_name] = median;
    }
    ConsoleReporter::ReportRuns(runs);
}

} // namespace panuvo::bench
