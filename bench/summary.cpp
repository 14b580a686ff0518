// The summary after the benchmarks: figures, ratios and goals as Markdown
// tables, ready for the performance notes.
#include "bench/bench_names.h"
#include "bench/measure.h"
#include "bench/operations.h"
#include "bench/results.h"

#include <QGuiApplication>
#include <QScreen>
#include <array>
#include <charconv>
#include <fstream>
#include <optional>
#include <thread>

namespace panuvo::bench {

namespace {

// Start-up in process against the floor (an empty window of the same kind),
// then in a fresh process, where reading the data files counts too.
constexpr double STARTUP_IN_PROCESS_GOAL = 1.2;
constexpr double STARTUP_FRESH_GOAL = 1.3;
constexpr double MEMORY_RATIO_GOAL = 1.3;
// An operation within a frame at the shipped catalogue, within a frame or two
// at 2,000 rows.
constexpr double SHIPPED_OPERATION_GOAL_MS = 16;
constexpr double LARGE_OPERATION_GOAL_MS = 20;
// The shipped files read in under a millisecond; the ratio against an older
// reader is taken by hand, from two programs in one run.
constexpr double SHIPPED_READING_GOAL_MS = 1;
constexpr double MIB = 1024.0 * 1024.0;

// std::to_chars writes a decimal point whatever the locale and adds no terminating null, so the
// string is cut at the end pointer it returns. The 64 characters have to hold sign, digits and
// point together.
std::string fixed(double value, int decimals) {
    std::array<char, 64> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                   std::chars_format::fixed, decimals)
                         .ptr;
    return std::string(digits.data(), end);
}

std::string verdict(double value, double goal) {
    return value <= goal ? "met" : "**missed**";
}

std::string cpu_model() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    // The first matching line speaks for every core. The + 2 steps over the colon and the space
    // behind it, so "model name : X" gives "X". When the file cannot be opened, the first getline
    // fails and the loop body never runs.
    for (std::string line; std::getline(cpuinfo, line);)
        if (line.starts_with("model name"))
            return line.substr(line.find(':') + 2);
    return "unknown";
}

// Needs a QGuiApplication with a primary screen, whose size Qt gives in device-independent pixels;
// hardware_concurrency() is 0 where the count cannot be told.
void print_machine(std::ostream& out) {
    const QSize screen = QGuiApplication::primaryScreen()->size();
    out << "Machine: " << std::thread::hardware_concurrency() << " CPUs (nproc), " << cpu_model()
        << "; Qt " << qVersion() << ", platform " << QGuiApplication::platformName().toStdString()
        << ", screen " << screen.width() << "x" << screen.height() << " px.\n\n";
}

// `floor` divides, so it must not be zero. 125 ms against a floor of 100 ms gives 1.25x, which
// misses the in-process goal of 1.2 and meets the fresh-process goal of 1.3. The seven cells have
// to match the header in print_startup.
void startup_row(std::ostream& out, const std::string& what, int rows, double program, double floor,
                 double goal) {
    const double ratio = program / floor;
    out << "| " << what << " | " << rows << " | " << fixed(program, 1) << " | " << fixed(floor, 1)
        << " | " << fixed(ratio, 2) << "x | <= " << fixed(goal, 1) << "x | " << verdict(ratio, goal)
        << " |\n";
}

void print_startup(std::ostream& out, const std::vector<const BenchCatalogue*>& catalogues,
                   const std::map<std::string, Median>& medians,
                   const std::map<std::string, FreshPair>& fresh) {
    out << "### Start-up to a painted main window\n\n"
        << "| Catalogue, how | Rows | Program (ms) | Floor (ms) | Ratio | Goal | |\n"
        << "|---|---|---|---|---|---|---|\n";
    for (const BenchCatalogue* c : catalogues) {
        // The floor travels as a counter on the program's own result, so the row needs both;
        // without either it is left out.
        const auto paired = medians.find(startup_name(c->label));
        if (paired != medians.end() && paired->second.counter(FLOOR_MS))
            startup_row(out, c->label + ", in process", c->rows(), paired->second.ms,
                        *paired->second.counter(FLOOR_MS), STARTUP_IN_PROCESS_GOAL);
        // `fresh` is keyed by the bare label, `medians` by a name built from it.
        if (const auto pair = fresh.find(c->label); pair != fresh.end())
            startup_row(out, c->label + ", fresh process", c->rows(),
                        pair->second.program.startup_ms, pair->second.floor.startup_ms,
                        STARTUP_FRESH_GOAL);
    }
    out << "\n";
}

// Returns three cells with their closing bars but no opening one, which print_operations has
// already written. A missing result still fills all three with dashes, or the cells of later
// catalogues would slide to the left.
std::string operation_cells(const std::map<std::string, Median>& medians, const std::string& name,
                            std::optional<double> goal_ms) {
    const auto found = medians.find(name);
    if (found == medians.end())
        return " - | - | - |";
    const Median& m = found->second;
    std::string cells(" ");
    const std::optional<double> call_ms = m.counter(CALL_MS);
    cells += call_ms ? fixed(*call_ms, 3) : "-";
    // The goal is held against the time with repaint, not the call alone; without a goal the word
    // "floor" takes the verdict's place.
    cells += " | " + fixed(m.ms, 3) + " | " + (goal_ms ? verdict(m.ms, *goal_ms) : "floor") + " |";
    return cells;
}

double goal_for(const BenchCatalogue& catalogue) {
    return catalogue.label == "shipped" ? SHIPPED_OPERATION_GOAL_MS : LARGE_OPERATION_GOAL_MS;
}

// Each catalogue takes three columns after the operation's name, so two catalogues make seven.
// Header, separator line and operation_cells must agree on that.
void print_operations(std::ostream& out, const std::vector<const BenchCatalogue*>& catalogues,
                      const std::map<std::string, Median>& medians) {
    out << "### Operations (ms per run: the call alone, then with the layout and repaint it "
           "causes)\n\n| Operation |";
    for (const BenchCatalogue* c : catalogues)
        out << " " << c->label << ": call | " << c->label
            << ": with repaint | goal <= " << fixed(goal_for(*c), 0) << " ms |";
    out << "\n|---|";
    for (std::size_t i = 0; i < catalogues.size(); ++i)
        out << "---|---|---|";
    out << "\n";
    // The floor's row comes first, then the operations in the order make_operations() gives them;
    // they are built here for their names alone.
    std::vector<std::string> names{FLOOR_REWRITE};
    for (const Operation& operation : make_operations())
        names.push_back(operation.name);
    for (const std::string& name : names) {
        out << "| " << name << " |";
        for (const BenchCatalogue* c : catalogues)
            out << operation_cells(medians, operation_name(name, c->label),
                                   name == FLOOR_REWRITE ? std::nullopt
                                                         : std::optional(goal_for(*c)));
        out << "\n";
    }
    out << "\n"
        << FLOOR_REWRITE
        << ": the bare window's line edits, in blocks as the worksheet's, each given a new "
           "text: what Qt itself takes to rewrite every amount field.\n\n";
}

void print_loading(std::ostream& out, const std::vector<const BenchCatalogue*>& catalogues,
                   const std::map<std::string, Median>& medians) {
    out << "### Reading the three data files\n\n"
        << "| Catalogue | XML (bytes) | Time (ms) | MiB/s | of which the XML reader (ms) | Goal |\n"
        << "|---|---|---|---|---|---|\n";
    for (const BenchCatalogue* c : catalogues) {
        const auto found = medians.find(load_name(c->label));
        if (found == medians.end())
            continue;
        // Dividing by 1e3 turns the time into seconds for the rate: 5,242,880 bytes in 50 ms are 5
        // MiB in 0.05 s, shown as 100.0. The XML reader's time is a separate result, so its
        // absence costs one cell, not the row.
        const double ms = found->second.ms;
        const auto parse = medians.find(parse_name(c->label));
        out << "| " << c->label << " | " << c->xml_bytes << " | " << fixed(ms, 2) << " | "
            << fixed(double(c->xml_bytes) / MIB / (ms / 1e3), 1) << " | "
            << (parse == medians.end() ? "-" : fixed(parse->second.ms, 2)) << " | "
            << (c->label == "shipped" ? "< " + fixed(SHIPPED_READING_GOAL_MS, 0) +
                                            " ms: " + verdict(ms, SHIPPED_READING_GOAL_MS)
                                      : std::string("ratio to an older reader: by hand"))
            << " |\n";
    }
    out << "\n";
}

void print_memory(std::ostream& out, const std::vector<const BenchCatalogue*>& catalogues,
                  const std::map<std::string, FreshPair>& fresh) {
    out << "### Peak memory of a fresh process (VmHWM, MiB)\n\n"
        << "| Catalogue | Program | Floor | Ratio | Goal <= " << fixed(MEMORY_RATIO_GOAL, 1)
        << "x | Program after one of each operation |\n|---|---|---|---|---|---|\n";
    for (const BenchCatalogue* c : catalogues) {
        const auto pair = fresh.find(c->label);
        if (pair == fresh.end())
            continue;
        const FreshFigures& program = pair->second.program;
        const FreshFigures& floor = pair->second.floor;
        // The verdict rests on peak_mb alone; the peak after the operations is printed beside it
        // without a goal.
        const double ratio = program.peak_mb / floor.peak_mb;
        out << "| " << c->label << " | " << fixed(program.peak_mb, 1) << " | "
            << fixed(floor.peak_mb, 1) << " | " << fixed(ratio, 2) << "x | "
            << verdict(ratio, MEMORY_RATIO_GOAL) << " | "
            << fixed(program.peak_after_operations_mb, 1) << " |\n";
    }
    out << "\n";
}

} // namespace

// Each table walks `catalogues` in the order given, and both maps may have gaps: start-up, loading
// and memory leave out a row without figures, while operations print dashes.
void print_summary(std::ostream& out, const std::vector<const BenchCatalogue*>& catalogues,
                   const std::map<std::string, Median>& medians,
                   const std::map<std::string, FreshPair>& fresh) {
    out << "\n## Summary (medians)\n\n";
    print_machine(out);
    print_startup(out, catalogues, medians, fresh);
    print_operations(out, catalogues, medians);
    print_loading(out, catalogues, medians);
    print_memory(out, catalogues, fresh);
}

} // namespace panuvo::bench
