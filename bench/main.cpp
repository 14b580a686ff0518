// Measures the program against the toolkit's floor (a bare window with the
// same rows): start-up, operations, reading the data files and peak memory,
// at the shipped catalogue, at a generated one of 2,000 ingredients and at
// that one lengthened in memory to 20,000.
// Prints Google Benchmark's table, then each goal with the median it
// concerns. "--write-generated=DIR" only writes the generated data files.
#include "bench/registrations.h"
#include "bench/windows.h"

#include "data/data_file.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <iostream>
#include <string_view>
#include <unistd.h>

namespace {

using namespace panuvo;

constexpr int LARGEST_ROWS = 20'000;
using namespace panuvo::bench;

// The medians of every benchmark's time ("ms") and counters, by name.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    // Coloured on a terminal only: a log or a pipe gets plain text.
    CollectingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}
    std::optional<double> median(const std::string& benchmark, const std::string& figure) const {
        const auto found = medians.find(benchmark);
        if (found == medians.end() || !found->second.contains(figure))
            return std::nullopt;
        return found->second.at(figure);
    }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" &&
                !run.error_occurred) {
                auto& figures = medians[run.run_name.function_name];
                figures["ms"] = run.GetAdjustedRealTime();
                for (const auto& [name, counter] : run.counters)
                    figures[name] = counter.value;
            }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, std::map<std::string, double>> medians;
};

struct Goal {
    std::string benchmark;
    std::string figure; // "ms" or a counter
    double at_most;
};

// Start-up within 1.2x of the floor in process, 1.3x in a fresh process,
// where reading the files counts too; peak memory within 1.3x; every
// operation within a frame at the shipped catalogue and a frame or two at
// 2,000 rows; the XML reader within twice expat's floor and faster than
// Python's ElementTree; the shipped files read in under a millisecond.
std::vector<Goal> goals_of(const std::string& label) {
    const bool shipped = label == "shipped";
    std::vector<Goal> goals{{"startup/" + label, "x_floor", 1.2},
                            {"fresh_startup/" + label, "x_floor", 1.3},
                            {"fresh_startup/" + label, "x_floor_peak", 1.3}};
    for (const Operation& operation : make_operations())
        goals.push_back({"op/" + operation.name + "/" + label, "ms", shipped ? 16.0 : 20.0});
    goals.push_back({"xml_reading/" + label, "x_expat", 2});
    goals.push_back({"xml_reading/" + label, "x_elementtree", 1});
    if (shipped)
        goals.push_back({"load/" + label, "ms", 1});
    return goals;
}

void print_goals(const std::vector<std::string>& labels, const CollectingReporter& reporter) {
    std::cout << "\nQt " << qVersion() << ", platform "
              << QGuiApplication::platformName().toStdString() << "\n\n"
              << "| Benchmark | Figure | Median | Goal |\n|---|---|---|---|\n";
    for (const std::string& label : labels)
        for (const Goal& goal : goals_of(label)) {
            const std::optional<double> median = reporter.median(goal.benchmark, goal.figure);
            if (!median)
                continue;
            std::cout << "| " << goal.benchmark << " | " << goal.figure << " | " << *median
                      << " | <= " << goal.at_most << ": "
                      << (*median <= goal.at_most ? "met" : "**missed**") << " |\n";
        }
}

// The actions a person waits for, whose time with its repaint should not
// grow with the catalogue: at 2,000 rows at most 1.5 times the shipped
// catalogue's, in the same run, and at 20,000 rows within a 60 Hz frame.
// The total reads every row and a rescale computes every row's amount:
// theirs grows with the rows, within a frame at 20,000.
constexpr std::string_view SCALING_ACTIONS[] = {"reset_values",
                                                "set_language",
                                                "load_recipe",
                                                "enter_in_multiplication_window",
                                                "choose_in_recipe_window",
                                                "open_multiplication_window"};
constexpr double SCALING_GOAL = 1.5;
constexpr double FRAME_MS = 1000.0 / 60;
// Start-up to the painted window and the peak memory at the largest
// catalogue, against the shipped one's.
constexpr double LARGEST_GOAL = 1.3;

std::string verdict(bool met) {
    return met ? "met" : "**missed**";
}

void print_scaling(const std::string& small, const std::string& large, const std::string& largest,
                   const CollectingReporter& reporter) {
    std::cout << "\n| Operation, with its repaint | " << small << " (ms) | " << large << " (ms) | "
              << largest << " (ms) | " << large << " / " << small << " | Goal |\n"
              << "|---|---|---|---|---|---|\n";
    for (const Operation& operation : make_operations()) {
        const auto a = reporter.median("op/" + operation.name + "/" + small, "ms");
        const auto b = reporter.median("op/" + operation.name + "/" + large, "ms");
        const auto c = reporter.median("op/" + operation.name + "/" + largest, "ms");
        if (!a || !b || !c)
            continue;
        const double ratio = *b / *a;
        std::string goal;
        if (std::ranges::find(SCALING_ACTIONS, operation.name) != std::end(SCALING_ACTIONS))
            goal = "<= 1.5x and <= 16.7 ms: " + verdict(ratio <= SCALING_GOAL && *c <= FRAME_MS);
        else if (operation.name == "calculate_total" || operation.name == "rescale_values")
            goal = "<= 16.7 ms: " + verdict(*c <= FRAME_MS);
        std::cout << "| " << operation.name << " | " << *a << " | " << *b << " | " << *c << " | "
                  << ratio << " | " << goal << " |\n";
    }
    std::cout << "\n| Figure | " << small << " | " << largest << " | " << largest << " / " << small
              << " | Goal |\n|---|---|---|---|---|\n";
    // The peak beyond the reference tables: the data files' reading aside.
    const std::pair<std::string, std::string> figures[] = {
        {"startup/", "ms"}, {"fresh_startup/", "peak_mib"}, {"fresh_startup/", "window_mib"}};
    for (const auto& [group, figure] : figures) {
        const auto a = reporter.median(group + small, figure);
        const auto c = reporter.median(group + largest, figure);
        if (!a || !c)
            continue;
        std::cout << "| " << group << " " << figure << " | " << *a << " | " << *c << " | "
                  << *c / *a << " | <= 1.3x: " << verdict(*c / *a <= LARGEST_GOAL) << " |\n";
    }
}

void label_rows(BenchCatalogue& catalogue) {
    AppOnScreen shown(catalogue.data);
    const SheetModel& sheet = shown.app->sheet();
    catalogue.row_labels.clear();
    for (int row = 0; row < sheet.row_count(); ++row)
        catalogue.row_labels << sheet.label(row);
}

// The generated catalogue lengthened in memory, past the files' size limit.
BenchCatalogue lengthened(const BenchCatalogue& base, int rows) {
    BenchCatalogue catalogue{std::to_string(rows), base.dir, with_rows(base.data, rows),
                             base.xml_bytes,       {},       rows};
    label_rows(catalogue);
    return catalogue;
}

std::optional<BenchCatalogue> load_catalogue(const std::string& label, const QString& dir) {
    auto loaded = load_reference_data(dir);
    if (!loaded.ok()) {
        std::cerr << loaded.failure().message().toStdString() << '\n';
        return std::nullopt;
    }
    BenchCatalogue catalogue{label, dir, std::move(loaded).value(), 0, {}};
    for (const QString& name : {INGREDIENTS_FILE, CONVERSIONS_FILE, RECIPES_FILE})
        catalogue.xml_bytes += QFileInfo(data_file_path(dir, name)).size();
    label_rows(catalogue);
    return catalogue;
}

} // namespace

int main(int argc, char** argv) {
    const Clock::time_point entered = Clock::now();
    if (const std::optional<int> status = run_as_fresh_process(argc, argv, entered))
        return *status;
    const std::string_view write_flag = "--write-generated=";
    if (argc == 2 && std::string_view(argv[1]).starts_with(write_flag))
        return write_generated_data(QString::fromLocal8Bit(argv[1] + write_flag.size())) ? 0 : 1;
    QApplication qt(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir generated;
    if (!generated.isValid() || !write_generated_data(generated.path())) {
        std::cerr << "cannot write the generated data files\n";
        return 1;
    }
    const auto shipped = load_catalogue("shipped", QCoreApplication::applicationDirPath());
    const auto large = shipped ? load_catalogue("2000", generated.path()) : std::nullopt;
    if (!large)
        return 1;
    const BenchCatalogue largest = lengthened(*large, LARGEST_ROWS);
    for (const Registration registration : REGISTRATIONS)
        registration({&*shipped, &*large, &largest});
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    close_operation_windows();
    print_goals({shipped->label, large->label}, reporter);
    print_scaling(shipped->label, large->label, largest.label, reporter);
    benchmark::Shutdown();
    return 0;
}
