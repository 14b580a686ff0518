#pragma once

#include "data/reference_data.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

namespace panuvo::bench {

// A set of the three data files the benchmark runs the program on.
struct BenchCatalogue {
    std::string label; // "shipped" or "2000", as the benchmark names show it
    QString dir;
    ReferenceData data;
    qint64 xml_bytes = 0;   // of the three files together
    QStringList row_labels; // the worksheet's label texts, for the floor window
    int rows() const { return int(row_labels.size()); }
};

// Reads the data files in `dir`; nothing, with `error` set, when the program
// would refuse them.
std::optional<BenchCatalogue> load_catalogue(const std::string& label, const QString& dir,
                                             QString& error);

} // namespace panuvo::bench
