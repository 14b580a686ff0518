// The side of the benchmark that starts fresh processes and gathers their
// figures.
#include "bench/fresh_process.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryFile>
#include <algorithm>
#include <charconv>
#include <map>
#include <vector>

namespace panuvo::bench {

namespace {

constexpr int PROCESS_LIMIT_MS = 60000;

using Figures = std::map<QString, double>;

// "key value" lines.
Figures parse_figures(const QByteArray& output) {
    // A line "startup_ms 41.5" becomes the entry startup_ms = 41.5. Lines that are not two words
    // with a number second are passed over, as is the empty piece after the last newline.
    Figures figures;
    for (const QByteArray& line : output.split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        double value = 0;
        if (parts.size() == 2 &&
            std::from_chars(parts[1].begin(), parts[1].end(), value).ec == std::errc())
            figures[QString::fromLatin1(parts[0])] = value;
    }
    return figures;
}

std::optional<Figures> run_once(const QString& flag, QString& error) {
    QProcess process;
    // The child's error output goes straight to this program's, so only its figures are left on
    // stdout to parse.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), {flag});
    // After a timeout the child is still running; the QProcess destructor kills it on the way out.
    if (!process.waitForFinished(PROCESS_LIMIT_MS) ||
        process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        error = QStringLiteral("the fresh process %1 failed (exit code %2)")
                    .arg(flag)
                    .arg(process.exitCode());
        return std::nullopt;
    }
    return parse_figures(process.readAllStandardOutput());
}

// Takes a copy because it sorts. For an even count it returns the upper of the two middle values:
// 1, 2, 3, 4 gives values[2], which is 3. No values give 0.
double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

using Samples = std::map<QString, std::vector<double>>;

// Adds a run's figures to the lists only when the whole run succeeded, so a failed one leaves
// `samples` as it was.
bool sample(const QString& flag, Samples& samples, QString& error) {
    const std::optional<Figures> figures = run_once(flag, error);
    if (!figures)
        return false;
    for (const auto& [key, value] : *figures)
        samples[key].push_back(value);
    return true;
}

FreshFigures medians_of(Samples& samples) {
    // The lookup inserts an empty list for a key that was never reported, which is why `samples`
    // is not const. The floor reports no peak after operations, so that figure is 0 for it.
    const auto mb = [&samples](const QString& key) { return median(samples[key]) / 1024.0; };
    return {median(samples[QStringLiteral("startup_ms")]), mb(QStringLiteral("peak_kb")),
            mb(QStringLiteral("peak_after_operations_kb"))};
}

} // namespace

std::optional<FreshPair> fresh_pair(const BenchCatalogue& catalogue, int runs, QString& error) {
    // The file is removed when this object is destroyed, so it has to stay in scope until the last
    // floor process has read it.
    QTemporaryFile labels;
    if (!labels.open()) {
        error = QStringLiteral("cannot write the floor's labels: ") + labels.errorString();
        return std::nullopt;
    }
    labels.write(catalogue.row_labels.join(u'\n').toUtf8());
    // Closing flushes the labels to disk for the children to read; the file and its name remain.
    labels.close();
    const QString program = QStringLiteral("--fresh-program=") + catalogue.dir;
    const QString floor = QStringLiteral("--fresh-floor=") + labels.fileName();
    Samples program_samples;
    Samples floor_samples;
    for (int i = 0; i < runs; ++i) {
        // Even runs start with the program, odd runs with the floor: two runs go program, floor,
        // floor, program. The first failure ends the whole series with no result.
        const bool floor_first = i % 2 == 1;
        if ((floor_first && !sample(floor, floor_samples, error)) ||
            !sample(program, program_samples, error) ||
            (!floor_first && !sample(floor, floor_samples, error)))
            return std::nullopt;
    }
    return FreshPair{medians_of(program_samples), medians_of(floor_samples)};
}

} // namespace panuvo::bench
