#pragma once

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

// What parse_xml_document promises of every tree it returns: its limits, a
// line for each element, and no attribute named twice in one tag. Returns
// the number of elements.
inline qint64 require_sound(const XmlElement& element, int depth = 1) {
    require(depth <= MAX_XML_DEPTH);
    const QList<std::pair<QString, QString>> attributes = element.attributes();
    require(attributes.size() <= MAX_XML_ATTRIBUTES);
    require(element.place().line >= 1);
    for (qsizetype i = 0; i < attributes.size(); ++i)
        for (qsizetype j = 0; j < i; ++j)
            require(attributes[i].first != attributes[j].first);
    qint64 count = 1;
    for (const XmlElement& child : element.children())
        count += require_sound(child, depth + 1);
    return count;
}

// The document the bytes hold, or nothing when the parser refuses them.
inline std::optional<XmlDocument> parse(const uint8_t* data, size_t size) {
    Result<XmlDocument> root = parse_xml_document(bytes_of(data, size));
    if (!root.ok()) {
        // Every refusal says where in the document it is.
        require(root.error().contains(QStringLiteral(" (line ")));
        return std::nullopt;
    }
    require(require_sound(root.value()) <= MAX_XML_ELEMENTS);
    return std::move(root).value();
}

} // namespace panuvo::fuzz
