#include "data/xml_namespace_check.h"

#include "data/expat_parser.h"
#include "data/xml_tree.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace panuvo {

namespace {

// The namespace of the reserved prefix xml, bound in every document:
// "http://www.w3.org/XML/1998/namespace".
constexpr qint64 XML_NAMESPACE_BYTES = 36;

} // namespace

bool NamespaceUse::take(const char* name, const char* const* attributes) {
    // The declarations of a tag apply to its own names.
    for (const char* const* at = attributes; *at; at += 2)
        declare(*at, at[1]);
    qint64 written = written_into(name, true);
    for (const char* const* at = attributes; *at; at += 2)
        if (!declares_namespace(*at))
            written += written_into(*at, false);
    written_ += written;
    return written_ <= MAX_XML_NAMESPACED_BYTES;
}

void NamespaceUse::declare(std::string_view attribute, const char* value) {
    if (!declares_namespace(attribute))
        return;
    qint64& longest = attribute.size() == 5 ? longest_default_ : longest_prefixed_;
    longest = std::max(longest, qint64(std::strlen(value)));
    used_ = true;
}

qint64 NamespaceUse::written_into(std::string_view name, bool element) {
    const std::size_t colon = name.find(':');
    if (colon == std::string_view::npos)
        return element ? longest_default_ : 0;
    used_ = true;
    return name.substr(0, colon) == "xml" ? XML_NAMESPACE_BYTES : longest_prefixed_;
}

namespace {

// The parser has no handler of elements or text here; a document type is
// not read, as in the first reading.
void XMLCALL stop_at_doctype(void* parser, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    XML_StopParser(static_cast<XML_Parser>(parser), XML_FALSE);
}

} // namespace

Result<void> check_namespaces(QByteArrayView bytes, bool whole, const char* encoding) {
    const ExpatParser owner(XML_ParserCreateNS(encoding, '\x01'));
    XML_Parser parser = owner.get();
    if (!parser)
        return ReadError{expat_message(XML_ERROR_NO_MEMORY)};
    XML_SetUserData(parser, parser);
    XML_SetStartDoctypeDeclHandler(parser, stop_at_doctype);
    XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
    if (parse_bytes(parser, bytes, whole))
        return {};
    return ReadError{parser_fault(parser)};
}

} // namespace panuvo
