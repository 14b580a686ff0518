#pragma once

#include "data/result.h"
#include "data/xml_tree.h"

#include <QString>

namespace panuvo {

inline const QString INGREDIENTS_FILE = QStringLiteral("Panuvo1.xml");
inline const QString RECIPES_FILE = QStringLiteral("Panuvo2.xml");
inline const QString CONVERSIONS_FILE = QStringLiteral("Panuvo3.xml");

// A data file larger than this is refused before it is read; the shipped
// files are a few kilobytes and a catalogue of 2,000 ingredients is about
// 1.3 MB.
inline constexpr qint64 MAX_DATA_FILE_BYTES = 4 * 1024 * 1024;

// The absolute path of data file `name` in the program's directory `dir`.
QString data_file_path(const QString& dir, const QString& name);

// Opens and parses data file `name` from `dir`; the failure descriptions are
// the ones the start-up failure box shows.
Result<XmlDocument> read_data_file(const QString& dir, const QString& name);

} // namespace panuvo
