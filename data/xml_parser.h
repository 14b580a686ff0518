#pragma once

#include "data/xml_declaration.h"
#include "data/xml_tree.h"

#include <QByteArray>
#include <QString>
#include <string_view>

namespace panuvo {

// What one run of the parser over a document gave.
struct XmlParse {
    Result<XmlDocument> document;
    // The encoding that the declaration names, when the bytes must be
    // decoded from it first (the document is then a failure); empty
    // otherwise.
    QByteArray other_encoding;
    // The failure for a document in an encoding that no decoder knows.
    QString unknown_encoding;
};

// Parses UTF-8 `bytes` into a tree within the limits of xml_tree.h, as
// strictly as XML 1.0 with namespaces asks: every fault gives the reader's
// message with its line and column.
XmlParse parse_utf8_document(std::string_view bytes, DeclaredEncoding declared);

} // namespace panuvo
