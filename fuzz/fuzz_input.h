#pragma once

#include "data/attribute_limit.h"
#include "data/xml_tree.h"

#include <QByteArray>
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

// The document the bytes hold, or nothing when the parser refuses them.
inline std::optional<XmlElement> parse(const uint8_t* data, size_t size) {
    Result<XmlElement> root = parse_xml_document(bytes_of(data, size));
    if (!root.ok())
        return std::nullopt;
    require_within_limits(root.value());
    return std::move(root).value();
}

} // namespace panuvo::fuzz
