// The side of a fresh process: one window, its figures on stdout, exit.
#include "bench/app_on_screen.h"
#include "bench/flags.h"
#include "bench/floor_window.h"
#include "bench/fresh_process.h"
#include "bench/generated_data.h"
#include "bench/operations.h"
#include "bench/paint_wait.h"

#include <QApplication>
#include <QFile>
#include <fstream>
#include <iostream>
#include <string_view>

namespace panuvo::bench {

namespace {

// Both flags must equal the strings fresh_pair() builds on the parent's side; nothing else ties
// the two together.
constexpr std::string_view PROGRAM_FLAG = "--fresh-program=";
constexpr std::string_view FLOOR_FLAG = "--fresh-floor=";

// The process's peak resident set in kB, as the kernel keeps it.
long peak_kb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    // Reads the first word of each line and, unless it is the wanted key, skips the rest up to the
    // newline.
    while (status >> key) {
        if (key == "VmHWM:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
        status.ignore(1 << 16, '\n');
    }
    // The file could not be read or has no such line.
    return -1;
}

// One "key value" line, the form parse_figures() reads. A key with a space would make three parts,
// and the parent would drop the line.
void report(const char* key, double value) {
    std::cout << key << ' ' << number_text(value).toStdString() << '\n';
}

// Any exit code but 0 makes the parent discard the run: 2 for refused data, 3 for a window not
// painted, 4 for a failed operation.
int fresh_program_window(const QString& dir, Clock::time_point entered) {
    auto loaded = load_reference_data(dir);
    if (!loaded.ok())
        return 2;
    const ReferenceData& data = loaded.value();
    AppOnScreen shown(data);
    if (!shown.painted())
        return 3;
    report("startup_ms", seconds_between(entered, Clock::now()) * 1e3);
    // Taken before the operations, because a high-water mark never falls and would then include
    // their memory.
    report("peak_kb", double(peak_kb()));
    for (const Operation& operation : make_operations()) {
        operation.prepare(shown.app());
        operation.setup(shown.app());
        if (!operation.run(shown.app()))
            return 4;
        settle();
    }
    report("peak_after_operations_kb", double(peak_kb()));
    return 0;
}

// Undoes the join by newlines in fresh_pair(). Empty lines are dropped and so give no row.
QStringList read_lines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

int fresh_floor_window(const QString& labels_file, Clock::time_point entered) {
    QWidget* window = build_floor_window(read_lines(labels_file));
    const PaintCounter counter(window);
    window->show();
    if (!wait_until_painted(counter))
        return 3;
    report("startup_ms", seconds_between(entered, Clock::now()) * 1e3);
    report("peak_kb", double(peak_kb()));
    // The window has to go before the QApplication, which the caller destroys on return.
    delete window;
    return 0;
}

QString text_of(std::string_view value) {
    return QString::fromUtf8(value.data(), qsizetype(value.size()));
}

} // namespace

bool is_fresh_process(int argc, char** argv) {
    return flag_value(argc, argv, PROGRAM_FLAG) || flag_value(argc, argv, FLOOR_FLAG);
}

// Call this only when is_fresh_process() is true: with neither flag present, `labels` would be
// dereferenced empty. If both are given, the program's flag wins.
int run_fresh_process(int argc, char** argv, Clock::time_point main_entered) {
    // Both flags are looked up before QApplication is built, since it may remove arguments from
    // argc and argv.
    const std::optional<std::string_view> data_dir = flag_value(argc, argv, PROGRAM_FLAG);
    const std::optional<std::string_view> labels = flag_value(argc, argv, FLOOR_FLAG);
    QApplication qt(argc, argv);
    if (data_dir)
        return fresh_program_window(text_of(*data_dir), main_entered);
    return fresh_floor_window(text_of(*labels), main_entered);
}

} // namespace panuvo::bench
