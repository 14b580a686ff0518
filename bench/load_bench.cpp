#include "bench/bench_names.h"
#include "bench/registrations.h"

#include "data/data_file.h"
#include "data/xml_tree.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <vector>

namespace panuvo::bench {

namespace {

std::vector<QByteArray> file_bytes(const QString& dir) {
    std::vector<QByteArray> files;
    for (const QString& name : {INGREDIENTS_FILE, CONVERSIONS_FILE, RECIPES_FILE}) {
        QFile file(data_file_path(dir, name));
        files.push_back(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return files;
}

} // namespace

void register_loading(const BenchCatalogue& catalogue) {
    configured(benchmark::RegisterBenchmark(
                   load_name(catalogue.label).c_str(),
                   [&catalogue](benchmark::State& state) {
                       for (auto _ : state) {
                           auto loaded = load_reference_data(catalogue.dir);
                           if (!loaded.ok()) {
                               state.SkipWithError("the data files were refused");
                               return;
                           }
                           benchmark::DoNotOptimize(loaded);
                       }
                       state.SetBytesProcessed(state.iterations() * catalogue.xml_bytes);
                   }))
        ->UseRealTime();
    // The part of the reading that is the XML reader's: the files' bytes to
    // trees, without opening them and without the readers of the tables.
    configured(benchmark::RegisterBenchmark(
                   parse_name(catalogue.label).c_str(),
                   [&catalogue](benchmark::State& state) {
                       const std::vector<QByteArray> files = file_bytes(catalogue.dir);
                       for (auto _ : state)
                           for (const QByteArray& bytes : files) {
                               Result<XmlDocument> root = parse_xml_document(bytes);
                               if (!root.ok()) {
                                   state.SkipWithError("a data file was refused");
                                   return;
                               }
                               benchmark::DoNotOptimize(root);
                           }
                       state.SetBytesProcessed(state.iterations() * catalogue.xml_bytes);
                   }))
        ->UseRealTime();
}

} // namespace panuvo::bench
