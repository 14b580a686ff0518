// Measures the program against the toolkit's floor: start-up, operations,
// reading the data files and peak memory, at the shipped catalogue and at a
// generated one of 2,000 ingredients. Prints Google Benchmark's table, then
// a summary with the ratios and goals.
#include "bench/catalogues.h"
#include "bench/flags.h"
#include "bench/fresh_process.h"
#include "bench/generated_data.h"
#include "bench/registrations.h"
#include "bench/results.h"

#include <QApplication>
#include <QTemporaryDir>
#include <iostream>
#include <string_view>

namespace {

using namespace panuvo::bench;

constexpr int FRESH_RUNS = 9; // new processes per window and catalogue

// "--write-generated=DIR": only write the generated data files into DIR, to
// profile or try the program on them.
std::optional<QString> generated_data_target(int argc, char** argv) {
    const std::optional<std::string_view> dir = flag_value(argc, argv, "--write-generated=");
    if (!dir)
        return std::nullopt;
    return QString::fromUtf8(dir->data(), qsizetype(dir->size()));
}

// "--no-fresh-processes": skips the fresh-process figures, to profile or
// repeat a few benchmarks quickly.
bool fresh_processes_wanted(int argc, char** argv) {
    return !flag_value(argc, argv, "--no-fresh-processes");
}

std::map<std::string, FreshPair> fresh_figures(const std::vector<const BenchCatalogue*>& all) {
    std::map<std::string, FreshPair> fresh;
    for (const BenchCatalogue* c : all) {
        QString error;
        if (const std::optional<FreshPair> pair = fresh_pair(*c, FRESH_RUNS, error))
            fresh[c->label] = *pair;
        else
            std::cerr << c->label << ": " << error.toStdString() << '\n';
    }
    return fresh;
}

int run_benchmarks(const std::vector<const BenchCatalogue*>& all, bool with_fresh_processes) {
    for (const BenchCatalogue* c : all)
        register_startup(*c);
    for (const BenchCatalogue* c : all)
        register_operations(*c);
    for (const BenchCatalogue* c : all)
        register_loading(*c);
    for (const BenchCatalogue* c : all)
        register_xml_reading(*c);
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    close_operation_windows();
    print_summary(std::cout, all, reporter.medians,
                  with_fresh_processes ? fresh_figures(all) : std::map<std::string, FreshPair>());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const Clock::time_point entered = Clock::now();
    if (is_fresh_process(argc, argv))
        return run_fresh_process(argc, argv, entered);
    if (const std::optional<QString> dir = generated_data_target(argc, argv))
        return write_generated_data(*dir) ? 0 : 1;
    const bool with_fresh_processes = fresh_processes_wanted(argc, argv);
    QApplication qt(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir generated;
    if (!generated.isValid() || !write_generated_data(generated.path())) {
        std::cerr << "cannot write the generated data files\n";
        return 1;
    }
    QString error;
    const auto shipped = load_catalogue("shipped", QCoreApplication::applicationDirPath(), error);
    const auto large = shipped ? load_catalogue("2000", generated.path(), error) : std::nullopt;
    if (!large) {
        std::cerr << error.toStdString() << '\n';
        return 1;
    }
    const int status = run_benchmarks({&*shipped, &*large}, with_fresh_processes);
    benchmark::Shutdown();
    return status;
}
