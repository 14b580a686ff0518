#include "bench/results.h"

#include "bench/measure.h"

#include <unistd.h>

namespace panuvo::bench {

CollectingReporter::CollectingReporter()
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

void CollectingReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median" ||
            run.error_occurred)
            continue;
        Median median{run.GetAdjustedRealTime(), std::nullopt};
        if (const auto counter = run.counters.find(CALL_MS); counter != run.counters.end())
            median.call_ms = counter->second.value;
        medians[run.run_name.function_name] = median;
    }
    ConsoleReporter::ReportRuns(runs);
}

} // namespace panuvo::bench
