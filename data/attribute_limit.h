#pragma once

#include <QByteArray>
#include <optional>

namespace panuvo {

// Start tags with more attributes than this make the document unreadable.
// The XML reader compares each attribute of a tag with every earlier one, so
// one tag of 80,000 attributes (a 790 kB file) takes 15 s, and a 4 MB file
// minutes. The data files use two.
inline constexpr int MAX_XML_ATTRIBUTES = 100;

// The line (from 1) of the first start tag in `bytes` with more than
// MAX_XML_ATTRIBUTES attributes, or nothing. Looks only at markup: quoted
// values, comments, CDATA sections and processing instructions are skipped
// as the XML reader skips them, so the check runs before the reader does.
std::optional<qint64> overfull_tag_line(const QByteArray& bytes);

} // namespace panuvo
