#pragma once

#include "data/xml_tree.h"

#include <QByteArray>
#include <QByteArrayView>

namespace panuvo {

// What one run of the XML parser over a document gave.
struct XmlRun {
    Result<XmlDocument> document;
    // The encoding that the document declares when the parser does not know
    // it (the document is then a failure): the bytes are to be decoded from
    // it and read again. Empty otherwise.
    QByteArray undecoded_encoding;
};

// Parses `bytes` with expat into a tree within the limits of xml_tree.h.
// `encoding` names the encoding of `bytes` in place of the one that the
// document declares (for a document decoded already), or is null.
XmlRun build_xml_tree(QByteArrayView bytes, const char* encoding);

} // namespace panuvo
