#pragma once

#include "data/file_place.h"

#include <QByteArrayView>
#include <QString>
#include <algorithm>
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

// Hands `bytes` to `parser`, the last of the document when `last`. XML_Parse
// takes an int length; a document is handed over whole when it fits, as the
// parser copies each part into a buffer of its own.
inline bool parse_bytes(XML_Parser parser, QByteArrayView bytes, bool last) {
    constexpr qsizetype CHUNK_BYTES = std::numeric_limits<int>::max();
    qsizetype at = 0;
    do {
        const qsizetype chunk = std::min(bytes.size() - at, CHUNK_BYTES);
        const bool final_chunk = last && at + chunk == bytes.size();
        if (XML_Parse(parser, bytes.data() + at, int(chunk), final_chunk) != XML_STATUS_OK)
            return false;
        at += chunk;
    } while (at < bytes.size());
    return true;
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
