/*
 * Turns a directory of data files into a catalogue to measure: it loads the tables, adds up the
 * file sizes and reads the row labels off a window it builds for that purpose. A refused load
 * returns early with its message in `error`.
 */
#include "bench/catalogues.h"

#include "bench/app_on_screen.h"
#include "bench/worksheet_fill.h"
#include "data/data_file.h"

#include <QFileInfo>

namespace panuvo::bench {

std::optional<BenchCatalogue> load_catalogue(const std::string& label, const QString& dir,
                                             QString& error) {
    auto loaded = load_reference_data(dir);
    if (!loaded.ok()) {
        error = loaded.failure().message();
        return std::nullopt;
    }
    BenchCatalogue catalogue;
    catalogue.label = label;
    catalogue.dir = dir;
    catalogue.data = std::move(loaded).value();
    for (const QString& name : {INGREDIENTS_FILE, CONVERSIONS_FILE, RECIPES_FILE})
        catalogue.xml_bytes += QFileInfo(data_file_path(dir, name)).size();
    // Needs a running QApplication, as it creates widgets.
    AppOnScreen shown(catalogue.data);
    catalogue.row_labels = row_labels(shown.app());
    return catalogue;
}

} // namespace panuvo::bench
