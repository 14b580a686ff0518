#include "data/xml_tree.h"

#include "data/xml_encoding.h"
#include "data/xml_tree_builder.h"

namespace panuvo {

std::string_view XmlElement::utf8(XmlBytes bytes) const {
    return std::string_view(storage_->utf8).substr(std::size_t(bytes.at), std::size_t(bytes.size));
}

QString XmlElement::name() const {
    return storage_ ? QString::fromUtf8(utf8(name_)) : QString();
}

bool XmlElement::is(std::string_view utf8_name) const {
    return storage_ && utf8(name_) == utf8_name;
}

std::optional<std::string_view> XmlElement::attribute_utf8(std::string_view key) const {
    for (std::uint32_t i = 0; i < attribute_count_; ++i) {
        const XmlStorage::Attribute& attribute = storage_->attributes[attributes_at_ + i];
        if (utf8(attribute.name) == key)
            return utf8(attribute.value);
    }
    return std::nullopt;
}

std::optional<QString> XmlElement::attribute(std::string_view key) const {
    const std::optional<std::string_view> value = attribute_utf8(key);
    if (!value)
        return std::nullopt;
    return QString::fromUtf8(*value);
}

QList<std::pair<QString, QString>> XmlElement::attributes() const {
    QList<std::pair<QString, QString>> list;
    list.reserve(attribute_count_);
    for (std::uint32_t i = 0; i < attribute_count_; ++i) {
        const XmlStorage::Attribute& attribute = storage_->attributes[attributes_at_ + i];
        list.emplace_back(QString::fromUtf8(utf8(attribute.name)),
                          QString::fromUtf8(utf8(attribute.value)));
    }
    return list;
}

QString XmlElement::text() const {
    return QString::fromUtf8(text_utf8());
}

std::string_view XmlElement::text_utf8() const {
    return storage_ ? utf8(text_) : std::string_view();
}

std::span<const XmlElement> XmlElement::children() const {
    if (child_count_ == 0)
        return {};
    return std::span(storage_->elements).subspan(children_at_, child_count_);
}

std::vector<const XmlElement*> XmlElement::children_named(std::string_view child_name) const {
    std::vector<const XmlElement*> found;
    for (const XmlElement& child : children())
        if (child.is(child_name))
            found.push_back(&child);
    return found;
}

const XmlElement* XmlElement::child_named(std::string_view child_name) const {
    for (const XmlElement& child : children())
        if (child.is(child_name))
            return &child;
    return nullptr;
}

namespace {

// A document in an encoding that the XML parser does not read, decoded here
// and handed to it as UTF-8.
Result<XmlDocument> parse_decoded(const Result<QByteArray>& utf8) {
    if (!utf8.ok())
        return ReadError{utf8.error()};
    return build_xml_tree(utf8.value(), "UTF-8").root;
}

} // namespace

Result<XmlDocument> parse_xml_document(const QByteArray& bytes) {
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
