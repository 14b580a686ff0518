// Reading the three data files into the tables (the XML reader alone:
// xml_reading_bench.cpp).
#include "bench/registrations.h"

namespace panuvo::bench {

void register_loading(const Catalogues& catalogues) {
    for (const BenchCatalogue* each : catalogues) {
        const BenchCatalogue& catalogue = *each;
        // The lambda runs long after this function has returned. It keeps a copy of the pointer,
        // so the catalogues must outlive the benchmark run.
        configured(benchmark::RegisterBenchmark(
                       ("load/" + catalogue.label).c_str(),
                       [each](benchmark::State& state) {
                           for (auto _ : state) {
                               // Each pass loads into a new object that is freed at the end of the
                               // pass, so the time includes the freeing.
                               auto loaded = load_reference_data(each->dir);
                               if (!loaded.ok())
                                   return state.SkipWithError("the data files were refused");
                               benchmark::DoNotOptimize(loaded);
                           }
                           // Total bytes over all passes, from which the library works out a rate
                           // per second.
                           state.SetBytesProcessed(state.iterations() * each->xml_bytes);
                       }))
            ->UseRealTime();
    }
}

} // namespace panuvo::bench
