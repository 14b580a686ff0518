#pragma once

#include "data/xml_tree.h"

#include <QByteArray>
#include <QString>
#include <string_view>

namespace panuvo {

// What the XML declaration's encoding means for the bytes in hand.
enum class DeclaredEncoding {
    // The bytes are as read, one byte per ASCII character: UTF-8 unless the
    // declaration names another encoding.
    Decide,
    // The bytes were UTF-16 of that order, written here as UTF-8: the
    // declaration may name no 8-bit encoding.
    WasUtf16LE,
    WasUtf16BE,
    // The bytes were decoded from the encoding that decided them.
    Ignore,
};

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
