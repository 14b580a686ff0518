#pragma once

#include "data/file_place.h"

#include <QByteArrayView>
#include <QString>
#include <expat.h>
#include <limits>
#include <memory>

namespace panuvo {

// What the two readings of a document with expat share (xml_tree_builder,
// xml_namespace_check).

struct ExpatFree {
    void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};
using ExpatParser = std::unique_ptr<XML_ParserStruct, ExpatFree>;

// Hands `bytes` to `parser`, the last of the document when `last`. A data
// file is at most a few megabytes, far within XML_Parse's int length.
inline bool parse_bytes(XML_Parser parser, QByteArrayView bytes, bool last) {
    Q_ASSERT(bytes.size() <= std::numeric_limits<int>::max());
    return XML_Parse(parser, bytes.data(), int(bytes.size()), last) == XML_STATUS_OK;
}

// The place of the start of `parser`'s current event.
inline FilePlace current_place(XML_Parser parser) {
    return {qint64(XML_GetCurrentLineNumber(parser)), qint64(XML_GetCurrentColumnNumber(parser))};
}

// `message` with the place of `parser`'s current event.
inline QString placed(const QString& message, XML_Parser parser) {
    return message + u' ' + place_text(current_place(parser));
}

// Expat's own message for `code`, word for word.
inline QString expat_message(XML_Error code) {
    return QString::fromUtf8(XML_ErrorString(code));
}

// The fault that `parser` stopped at, with its place.
inline QString parser_fault(XML_Parser parser) {
    return placed(expat_message(XML_GetErrorCode(parser)), parser);
}

} // namespace panuvo
