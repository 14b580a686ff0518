#pragma once

#include "data/reference_data.h"

#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

// What the files of the benchmark program share.
namespace panuvo {
class IngredientApp;
}

namespace panuvo::bench {

// A set of the three data files the benchmarks run the program on.
struct BenchCatalogue {
    std::string label; // "shipped", "2000" or "20000", as the benchmark names show it
    QString dir;
    ReferenceData data;
    qint64 xml_bytes = 0;   // of the three files together
    QStringList row_labels; // the worksheet's label texts, for the floor windows
    // The ingredients the files' are lengthened to in memory, or 0: the
    // data files keep their size limit, the worksheet is measured beyond it.
    int rows = 0;
};

// The catalogues the benchmarks run on, the shipped one first.
using Catalogues = std::vector<const BenchCatalogue*>;

// Every benchmark repeats this often and reports the median.
inline constexpr int REPETITIONS = 5;
// The settings the benchmarks share: milliseconds, repetitions, medians;
// `iterations` per repetition, or as many as fill 0.2 s.
benchmark::internal::Benchmark* configured(benchmark::internal::Benchmark* b, int iterations = 0);

// "startup/<catalogue>": the program's window against the floor's, in
// process; "fresh_startup/<catalogue>": each in a new process, from main()
// on, with the peak memory.
void register_startup(const Catalogues& catalogues);
// "op/<operation>/<catalogue>": each operation with its repaint, and the
// call alone (counter call_ms).
void register_operations(const Catalogues& catalogues);
// "load/<catalogue>": the three files read into the tables.
void register_loading(const Catalogues& catalogues);
// "xml_reading/<catalogue>": the XML reader against expat and Python's
// ElementTree on the same bytes.
void register_xml_reading(const Catalogues& catalogues);

// Every group of benchmarks, registered in this order, each for every
// catalogue. A new file of benchmarks adds its function here.
using Registration = void (*)(const Catalogues&);
inline constexpr Registration REGISTRATIONS[] = {register_startup, register_operations,
                                                 register_loading, register_xml_reading};

// Started as a fresh process ("--fresh-program=DIR", "--fresh-floor=FILE"):
// shows that one window, prints its figures and returns the exit status.
std::optional<int> run_as_fresh_process(int argc, char** argv,
                                        std::chrono::steady_clock::time_point main_entered);

// A catalogue of 2,000 ingredients and 200 recipes made from a short word
// list, as the three data files in `dir`; false when one cannot be written.
bool write_generated_data(const QString& dir);
// `data` with its ingredient lists lengthened to `rows` names in every
// language, by further numbered grades of its own names, and their maps.
ReferenceData with_rows(ReferenceData data, int rows);

// One user operation as the benchmarks run it on a main window.
struct Operation {
    std::string name;
    std::function<void(IngredientApp&)> prepare; // once before the runs, untimed
    std::function<void(IngredientApp&)> setup;   // before each run, untimed
    std::function<bool(IngredientApp&)> run;     // the measured call; false when it failed
};
// The worksheet's operations on a sheet with every row filled, building the
// sheet listing, and writing a PDF of 1,000 lines; each with state of its own.
std::vector<Operation> make_operations();
// Closes the main windows that the operation benchmarks keep between runs.
void close_operation_windows();

} // namespace panuvo::bench
