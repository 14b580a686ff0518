#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace panuvo {

// Writes `bytes` as the file `path`, replacing a file of that name only
// once the new one is complete; a failed write leaves no partial file.
// Returns the system's reason on failure, nothing on success.
std::optional<QString> write_pdf_file(const QString& path, const QByteArray& bytes);

} // namespace panuvo
