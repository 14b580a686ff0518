#include "data/xml_tree.h"

#include "data/xml_encoding.h"
#include "data/xml_tree_builder.h"

#include <algorithm>

namespace panuvo {

std::optional<QString> XmlElement::attribute(const QString& key) const {
    for (const auto& [name, value] : attributes)
        if (name == key)
            return value;
    return std::nullopt;
}

std::vector<const XmlElement*> XmlElement::children_named(const QString& child_name) const {
    std::vector<const XmlElement*> found;
    found.reserve(
        std::size_t(std::count_if(children.begin(), children.end(),
                                  [&](const XmlElement& c) { return c.name == child_name; })));
    for (const XmlElement& child : children)
        if (child.name == child_name)
            found.push_back(&child);
    return found;
}

namespace {

// A document in an encoding that the XML parser does not read, decoded here
// and handed to it as UTF-8.
Result<XmlElement> parse_decoded(const Result<QByteArray>& utf8) {
    if (!utf8.ok())
        return ReadError{utf8.error()};
    return build_xml_tree(utf8.value(), "UTF-8").root;
}

} // namespace

Result<XmlElement> parse_xml_document(const QByteArray& bytes) {
    const std::optional<QStringConverter::Encoding> unicode = unicode_encoding(bytes);
    if (unicode == QStringConverter::Utf32LE || unicode == QStringConverter::Utf32BE)
        return parse_decoded(utf32_to_utf8(bytes, *unicode));
    if (unicode)
        if (const std::optional<QString> fault = utf16_fault(bytes, *unicode))
            return ReadError{*fault};
    XmlRun run = build_xml_tree(bytes, nullptr);
    if (!run.unknown_encoding.isEmpty()) {
        // Stateless: a partial character at the end is a fault, not dropped.
        QStringDecoder decoder(run.unknown_encoding.constData(), QStringConverter::Flag::Stateless);
        if (decoder.isValid())
            return parse_decoded(transcoded_to_utf8(bytes, decoder));
    }
    return std::move(run.root);
}

} // namespace panuvo
