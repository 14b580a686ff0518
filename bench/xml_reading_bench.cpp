// The XML reading of the three data files against two references on the same
// bytes, in the same run: expat with handlers that do nothing (the least any
// reader built on it can take) and Python's ElementTree (expat underneath,
// building a tree), which the reader must not be slower than. Each iteration
// times the program's reader and expat in turn, so a change of the machine's
// pace touches both; ElementTree runs in a child process once per
// repetition.
//
//   xml_reading/<catalogue>   time: parse_xml_document of the three files
//     expat_ms, x_expat             expat with empty handlers; the ratio (goal <= 2)
//     elementtree_ms, x_elementtree ElementTree; the ratio (goal <= 1)
//     load_ms                       load_reference_data: files opened, tables built
#include "bench/registrations.h"

#include "data/data_file.h"
#include "data/reference_data.h"
#include "data/xml_tree.h"

#include <QFile>
#include <QProcess>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <expat.h>
#include <optional>
#include <vector>

namespace panuvo::bench {

namespace {

using Clock = std::chrono::steady_clock;

double ms_between(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

QStringList data_file_paths(const QString& dir) {
    return {data_file_path(dir, INGREDIENTS_FILE), data_file_path(dir, CONVERSIONS_FILE),
            data_file_path(dir, RECIPES_FILE)};
}

std::vector<QByteArray> file_bytes(const QStringList& paths) {
    std::vector<QByteArray> files;
    for (const QString& path : paths) {
        QFile file(path);
        files.push_back(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return files;
}

void XMLCALL ignore_start(void*, const XML_Char*, const XML_Char**) {}
void XMLCALL ignore_end(void*, const XML_Char*) {}
void XMLCALL ignore_text(void*, const XML_Char*, int) {}

// Expat as the program runs it on files without namespaces, every event
// handed to a handler that does nothing.
bool expat_parses(const QByteArray& bytes) {
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_SetElementHandler(parser, ignore_start, ignore_end);
    XML_SetCharacterDataHandler(parser, ignore_text);
    const bool parsed =
        XML_Parse(parser, bytes.constData(), int(bytes.size()), XML_TRUE) == XML_STATUS_OK;
    XML_ParserFree(parser);
    return parsed;
}

// The median of `runs` parses of the files by ElementTree, in ms per parse of
// all of them, or nothing when Python cannot be run.
std::optional<double> elementtree_ms(const QStringList& paths, int runs) {
    const QString script = QStringLiteral("import sys, time, xml.etree.ElementTree as ET\n"
                                          "data = [open(p, 'rb').read() for p in sys.argv[2:]]\n"
                                          "times = []\n"
                                          "for _ in range(int(sys.argv[1])):\n"
                                          "    start = time.perf_counter()\n"
                                          "    for b in data:\n"
                                          "        ET.fromstring(b)\n"
                                          "    times.append(time.perf_counter() - start)\n"
                                          "times.sort()\n"
                                          "print(times[len(times) // 2] * 1e3)\n");
    QProcess python;
    python.start(QStringLiteral("python3"),
                 QStringList{QStringLiteral("-c"), script, QString::number(runs)} + paths);
    if (!python.waitForFinished(120000) || python.exitStatus() != QProcess::NormalExit ||
        python.exitCode() != 0)
        return std::nullopt;
    bool read = false;
    const double ms = python.readAllStandardOutput().trimmed().toDouble(&read);
    return read ? std::optional<double>(ms) : std::nullopt;
}

void compare_reading(benchmark::State& state, const BenchCatalogue& catalogue) {
    const QStringList paths = data_file_paths(catalogue.dir);
    const std::vector<QByteArray> files = file_bytes(paths);
    double program_ms = 0, expat_ms = 0, load_ms = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        for (const QByteArray& bytes : files)
            if (!parse_xml_document(bytes).ok())
                return state.SkipWithError("the program refused a data file");
        const Clock::time_point parsed = Clock::now();
        for (const QByteArray& bytes : files)
            if (!expat_parses(bytes))
                return state.SkipWithError("expat refused a data file");
        const Clock::time_point expat_done = Clock::now();
        if (!load_reference_data(catalogue.dir).ok())
            return state.SkipWithError("the data files were refused");
        const Clock::time_point loaded = Clock::now();
        program_ms += ms_between(start, parsed);
        expat_ms += ms_between(parsed, expat_done);
        load_ms += ms_between(expat_done, loaded);
        state.SetIterationTime(ms_between(start, parsed) / 1e3);
    }
    const std::optional<double> python_ms = elementtree_ms(paths, 21);
    if (!python_ms)
        return state.SkipWithError("python3 could not parse the data files");
    const double runs = double(state.iterations());
    state.counters["expat_ms"] = expat_ms / runs;
    state.counters["x_expat"] = program_ms / expat_ms;
    state.counters["elementtree_ms"] = *python_ms;
    state.counters["x_elementtree"] = program_ms / runs / *python_ms;
    state.counters["load_ms"] = load_ms / runs;
    state.SetBytesProcessed(state.iterations() * catalogue.xml_bytes);
}

} // namespace

void register_xml_reading(const Catalogues& catalogues) {
    for (const BenchCatalogue* each : catalogues) {
        const BenchCatalogue& catalogue = *each;
        // About a second per repetition, however large the files.
        const qint64 iterations = std::clamp<qint64>(qint64(40e6) / catalogue.xml_bytes, 20, 2000);
        // A fixed count instead of the shared minimum time: ElementTree runs
        // once for each call of the benchmark, and a minimum time calls it
        // several times to find the count.
        benchmark::RegisterBenchmark(
            ("xml_reading/" + catalogue.label).c_str(),
            [each](benchmark::State& state) { compare_reading(state, *each); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(iterations)
            ->Repetitions(REPETITIONS)
            ->ReportAggregatesOnly(true)
            ->UseManualTime();
    }
}

} // namespace panuvo::bench
