#include "bench/bench_names.h"
#include "bench/registrations.h"

#include <benchmark/benchmark.h>

namespace panuvo::bench {

void register_loading(const BenchCatalogue& catalogue) {
    configured(benchmark::RegisterBenchmark(
                   load_name(catalogue.label).c_str(),
                   [&catalogue](benchmark::State& state) {
                       for (auto _ : state) {
                           auto loaded = load_reference_data(catalogue.dir);
                           if (!std::holds_alternative<ReferenceData>(loaded)) {
                               state.SkipWithError("the data files were refused");
                               return;
                           }
                           benchmark::DoNotOptimize(loaded);
                       }
                       state.SetBytesProcessed(state.iterations() * catalogue.xml_bytes);
                   }))
        ->UseRealTime();
}

} // namespace panuvo::bench
