#include "data/xml_tree.h"

#include "data/xml_encoding.h"
#include "data/xml_tree_builder.h"

namespace panuvo {

std::optional<QString> XmlElement::attribute(const QString& key) const {
    for (const auto& [name, value] : attributes)
        if (name == key)
            return value;
    return std::nullopt;
}

std::vector<const XmlElement*> XmlElement::children_named(const QString& child_name) const {
    std::vector<const XmlElement*> found;
    for (const XmlElement& child : children)
        if (child.name == child_name)
            found.push_back(&child);
    return found;
}

namespace {

// A document in an encoding that the XML parser does not read, decoded here
// and handed to it as UTF-8.
Result<XmlElement> parse_decoded(const QByteArray& bytes, QStringDecoder decoder) {
    Result<QByteArray> utf8 = transcoded_to_utf8(bytes, decoder);
    if (!utf8.ok())
        return ReadError{utf8.error()};
    return build_xml_tree(utf8.value(), "UTF-8").root;
}

} // namespace

Result<XmlElement> parse_xml_document(const QByteArray& bytes) {
    constexpr QStringConverter::Flags strict = QStringConverter::Flag::Stateless;
    if (const std::optional<QStringConverter::Encoding> utf32 = utf32_encoding(bytes))
        return parse_decoded(bytes, QStringDecoder(*utf32, strict));
    XmlRun run = build_xml_tree(bytes, nullptr);
    if (!run.unknown_encoding.isEmpty()) {
        QStringDecoder decoder(run.unknown_encoding.constData(), strict);
        if (decoder.isValid())
            return parse_decoded(bytes, std::move(decoder));
    }
    return std::move(run.root);
}

} // namespace panuvo
