// Reading the three data files into the tables, and the XML reader alone on
// their bytes (without opening them and without the readers of the tables).
#include "bench/registrations.h"

#include "data/data_file.h"
#include "data/xml_tree.h"

#include <QFile>

namespace panuvo::bench {

namespace {

void load(benchmark::State& state, const BenchCatalogue& catalogue) {
    for (auto _ : state) {
        auto loaded = load_reference_data(catalogue.dir);
        if (!std::holds_alternative<ReferenceData>(loaded))
            return state.SkipWithError("the data files were refused");
        benchmark::DoNotOptimize(loaded);
    }
    state.SetBytesProcessed(state.iterations() * catalogue.xml_bytes);
}

void parse(benchmark::State& state, const BenchCatalogue& catalogue) {
    std::vector<QByteArray> files;
    for (const QString& name : {INGREDIENTS_FILE, CONVERSIONS_FILE, RECIPES_FILE}) {
        QFile file(data_file_path(catalogue.dir, name));
        files.push_back(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    for (auto _ : state)
        for (const QByteArray& bytes : files) {
            Result<XmlDocument> root = parse_xml_document(bytes);
            if (!root.ok())
                return state.SkipWithError("a data file was refused");
            benchmark::DoNotOptimize(root);
        }
    state.SetBytesProcessed(state.iterations() * catalogue.xml_bytes);
}

} // namespace

void register_loading(const BenchCatalogue& catalogue) {
    using Measure = void (*)(benchmark::State&, const BenchCatalogue&);
    for (const auto& [group, measure] :
         {std::pair<std::string, Measure>{"load/", load}, {"parse/", parse}})
        configured(benchmark::RegisterBenchmark(
                       (group + catalogue.label).c_str(),
                       [&catalogue, measure](benchmark::State& s) { measure(s, catalogue); }))
            ->UseRealTime();
}

} // namespace panuvo::bench
