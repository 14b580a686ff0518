// Start-up to a painted window, the program's against the floor's, each
// first every other time so that both meet the same state of the machine.
// In process: building IngredientApp until its last paint, once nothing is
// left to paint (counters floor_ms and x_floor). In a fresh process: from entering main()
// to the painted window, so creating the QApplication and, for the program,
// reading the data files count too, with the peak resident memory (VmHWM)
// once painted and, for the program, after one run of each operation.
#include "bench/registrations.h"
#include "bench/windows.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryFile>
#include <fstream>
#include <iostream>

namespace panuvo::bench {

benchmark::internal::Benchmark* configured(benchmark::internal::Benchmark* b, int iterations) {
    if (iterations > 0)
        b->Iterations(iterations);
    else
        b->MinTime(0.2);
    return b->Unit(benchmark::kMillisecond)->Repetitions(REPETITIONS)->ReportAggregatesOnly(true);
}

namespace {

const QString PROGRAM_FLAG = QStringLiteral("--fresh-program=");
const QString FLOOR_FLAG = QStringLiteral("--fresh-floor=");
const QString ROWS_FLAG = QStringLiteral("--fresh-rows=");
// New processes of each window, started in pairs, of which the median
// counts: a fresh start-up varies by a few percent from one to the next.
constexpr int FRESH_RUNS = 31;
// Windows built per repetition in process, the program's and the floor's.
constexpr int STARTUPS = 5;
constexpr int PROCESS_LIMIT_MS = 60'000;

// Shows the window, returns the ms from `start` until it is painted; -1 when
// it was not.
double program_startup_ms(const ReferenceData& data, Clock::time_point start,
                          const std::function<void(IngredientApp&)>& then = {}) {
    AppOnScreen shown(data);
    const double ms = ms_between(start, shown.painted_at);
    if (shown.painted && then)
        then(*shown.app);
    return shown.painted ? ms : -1;
}

double floor_startup_ms(const QStringList& labels, Clock::time_point start) {
    const std::unique_ptr<QWidget> window = floor_window(labels);
    const std::optional<Clock::time_point> painted =
        shown_and_painted(window.get(), [&] { window->show(); });
    return painted ? ms_between(start, *painted) : -1;
}

// A catalogue lengthened in memory is measured against the shipped one, not
// against a floor of 40,000 widgets.
void in_process(benchmark::State& state, const BenchCatalogue& catalogue) {
    double floor_sum = 0, program_sum = 0;
    bool floor_first = false;
    const bool with_floor = catalogue.rows == 0;
    const auto floor_ms = [&] {
        return with_floor ? floor_startup_ms(catalogue.row_labels, Clock::now()) : 1.0;
    };
    for (auto _ : state) {
        floor_first = !floor_first;
        double floor = floor_first ? floor_ms() : 0;
        const double program = program_startup_ms(catalogue.data, Clock::now());
        if (!floor_first)
            floor = floor_ms();
        if (program < 0 || floor < 0)
            return state.SkipWithError("a window was not painted");
        floor_sum += floor;
        program_sum += program;
        state.SetIterationTime(program / 1e3);
    }
    if (!with_floor)
        return;
    state.counters["floor_ms"] = benchmark::Counter(floor_sum, benchmark::Counter::kAvgIterations);
    state.counters["x_floor"] = program_sum / floor_sum;
}

// The peak resident set in MiB, as the kernel keeps it for this program
// (getrusage's keeps the peak of the process it was forked from).
double peak_mib() {
    std::ifstream status("/proc/self/status");
    for (std::string key; status >> key; status.ignore(1 << 16, '\n'))
        if (key == "VmHWM:") {
            long kb = 0;
            status >> kb;
            return double(kb) / 1024;
        }
    return -1;
}

// Runs this program as a fresh process; its "key value" lines.
std::map<std::string, double> fresh_figures(const QStringList& flags) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), flags);
    std::map<std::string, double> figures;
    if (!process.waitForFinished(PROCESS_LIMIT_MS) || process.exitCode() != 0)
        return figures;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n'))
        if (const QList<QByteArray> kv = line.split(' '); kv.size() == 2)
            figures[kv[0].toStdString()] = kv[1].toDouble();
    return figures;
}

// One iteration per repetition: `floor_first` alternates between them.
void fresh(benchmark::State& state, const BenchCatalogue& catalogue, bool& floor_first) {
    QTemporaryFile labels;
    if (!labels.open() || labels.write(catalogue.row_labels.join(u'\n').toUtf8()) < 0 ||
        !labels.flush())
        return state.SkipWithError("cannot write the floor's labels");
    const bool with_floor = catalogue.rows == 0;
    QStringList program_flags{PROGRAM_FLAG + catalogue.dir};
    if (!with_floor)
        program_flags << ROWS_FLAG + QString::number(catalogue.rows);
    for (auto _ : state) {
        floor_first = !floor_first;
        std::map<std::string, double> floor;
        if (floor_first && with_floor)
            floor = fresh_figures({FLOOR_FLAG + labels.fileName()});
        auto program = fresh_figures(program_flags);
        if (!floor_first && with_floor)
            floor = fresh_figures({FLOOR_FLAG + labels.fileName()});
        if (program.size() != 4 || (with_floor && floor.size() != 2))
            return state.SkipWithError("a fresh process failed");
        state.SetIterationTime(program["startup_ms"] / 1e3);
        state.counters["peak_mib"] = program["peak_mib"];
        state.counters["window_mib"] = program["peak_mib"] - program["data_mib"];
        state.counters["peak_after_operations_mib"] = program["peak_after_operations_mib"];
        if (!with_floor)
            continue;
        state.counters["floor_ms"] = floor["startup_ms"];
        state.counters["x_floor"] = program["startup_ms"] / floor["startup_ms"];
        state.counters["floor_peak_mib"] = floor["peak_mib"];
        state.counters["x_floor_peak"] = program["peak_mib"] / floor["peak_mib"];
    }
}

void report(const char* key, double value) {
    std::cout << key << ' ' << value << '\n';
}

} // namespace

std::optional<int> run_as_fresh_process(int argc, char** argv, Clock::time_point main_entered) {
    const QString flag = argc >= 2 ? QString::fromLocal8Bit(argv[1]) : QString();
    const QString rows_flag = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString();
    const int rows = rows_flag.startsWith(ROWS_FLAG) ? rows_flag.mid(ROWS_FLAG.size()).toInt() : 0;
    const bool program = flag.startsWith(PROGRAM_FLAG);
    if (!program && !flag.startsWith(FLOOR_FLAG))
        return std::nullopt;
    QApplication qt(argc, argv);
    const QString path = flag.mid((program ? PROGRAM_FLAG : FLOOR_FLAG).size());
    if (!program) {
        QFile file(path);
        const QStringList labels = file.open(QIODevice::ReadOnly)
                                       ? QString::fromUtf8(file.readAll()).split(u'\n')
                                       : QStringList();
        report("startup_ms", floor_startup_ms(labels, main_entered));
        report("peak_mib", peak_mib());
        return 0;
    }
    const auto loaded = load_reference_data(path);
    if (!loaded.ok())
        return 2;
    const ReferenceData data = rows > 0 ? with_rows(loaded.value(), rows) : loaded.value();
    // The tables read from the files, and built from them, before any window.
    report("data_mib", peak_mib());
    report("startup_ms", program_startup_ms(data, main_entered, [](IngredientApp& app) {
               report("peak_mib", peak_mib());
               for (const Operation& operation : make_operations()) {
                   operation.prepare(app);
                   operation.setup(app);
                   operation.run(app);
                   settle();
               }
               report("peak_after_operations_mib", peak_mib());
           }));
    return 0;
}

void register_startup(const Catalogues& catalogues) {
    for (const BenchCatalogue* each : catalogues) {
        const BenchCatalogue& catalogue = *each;
        configured(benchmark::RegisterBenchmark(
                       ("startup/" + catalogue.label).c_str(),
                       [each](benchmark::State& state) { in_process(state, *each); }),
                   STARTUPS)
            ->UseManualTime();
        auto floor_first = std::make_shared<bool>(false);
        benchmark::RegisterBenchmark(
            ("fresh_startup/" + catalogue.label).c_str(),
            [each, floor_first](benchmark::State& state) { fresh(state, *each, *floor_first); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(FRESH_RUNS)
            ->ReportAggregatesOnly(true)
            ->UseManualTime();
    }
}

} // namespace panuvo::bench
