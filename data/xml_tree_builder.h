#pragma once

#include "data/xml_tree.h"

#include <QByteArray>
#include <QByteArrayView>

namespace panuvo {

// What one run of the XML parser over a document gave.
struct XmlRun {
    Result<XmlDocument> root;
    // The encoding that the document declares, when the parser does not know
    // it (the root is then a failure); empty otherwise.
    QByteArray unknown_encoding;
};

// Parses `bytes` into a tree within the limits of xml_tree.h. `encoding`
// names the encoding of `bytes` in place of the one that the document
// declares (for a document already transcoded), or is null.
XmlRun build_xml_tree(QByteArrayView bytes, const char* encoding);

} // namespace panuvo
