#pragma once

#include "data/attribute_limit.h"
#include "data/xml_tree.h"

#include <QByteArray>
#include <QXmlStreamReader>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace panuvo::fuzz {

// The fuzzer's bytes, not copied: a read past their end is a sanitizer
// report instead of a read of a copy's spare room.
inline QByteArray bytes_of(const uint8_t* data, size_t size) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A broken invariant is a finding like a crash.
inline void require(bool holds) {
    if (!holds)
        __builtin_trap();
}

// The limits parse_xml_document promises hold in every tree it returns.
inline void require_within_limits(const XmlElement& element, int depth = 1) {
    require(depth <= MAX_XML_DEPTH);
    require(element.attributes.size() <= MAX_XML_ATTRIBUTES);
    for (const XmlElement& child : element.children)
        require_within_limits(child, depth + 1);
}

// A document refused for a tag of too many attributes must hold such a tag
// as the XML reader itself reads it, or be one that it refuses anyway.
inline void require_tag_really_overfull(const QByteArray& bytes) {
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::DTD || (token == QXmlStreamReader::StartElement &&
                                               reader.attributes().size() > MAX_XML_ATTRIBUTES))
            return;
    }
    require(reader.hasError());
}

// The document the bytes hold, or nothing when the parser refuses them.
inline std::optional<XmlElement> parse(const uint8_t* data, size_t size) {
    const QByteArray bytes = bytes_of(data, size);
    Result<XmlElement> root = parse_xml_document(bytes);
    if (!root.ok() && overfull_tag_line(bytes))
        require_tag_really_overfull(bytes);
    if (!root.ok())
        return std::nullopt;
    require_within_limits(root.value());
    return std::move(root).value();
}

} // namespace panuvo::fuzz
