/*
 * Reads names, texts, attributes and children out of the tree that build_xml_tree makes, and
 * chooses how a document's bytes reach that parser. Elements hold only offsets into one shared
 * XmlStorage, so the string getters convert on every call while the UTF-8 getters return views
 * into that storage. Parsing tries the bytes as they are unless they need decoding first; an
 * encoding the parser reports as unknown leads to a second run over decoded bytes.
 */
#include "data/xml_tree.h"

#include "data/xml_encoding.h"
#include "data/xml_tree_builder.h"

namespace panuvo {

namespace {

// QString::fromUtf8 takes a leading U+FEFF for a byte-order mark and drops
// it; in a name or text it is a character like any other.
QString string_of(std::string_view utf8) {
    constexpr std::string_view MARK = "\xEF\xBB\xBF";
    qsizetype marks = 0;
    // Counts every leading mark, so that the rest starts with none and fromUtf8 has nothing to
    // drop. Two marks before "a" give marks == 2 and the rest from byte 6; the result has three
    // characters.
    while (utf8.substr(std::size_t(marks) * MARK.size()).starts_with(MARK))
        ++marks;
    const std::string_view rest = utf8.substr(std::size_t(marks) * MARK.size());
    const QString converted = QString::fromUtf8(rest.data(), qsizetype(rest.size()));
    return marks == 0 ? converted : QString(marks, QChar(0xFEFF)) + converted;
}

} // namespace

QString XmlElement::name() const {
    // A default-constructed element has no storage, and utf8() would dereference the null pointer.
    return storage_ ? string_of(utf8(name_)) : QString();
}

bool XmlElement::is(std::string_view utf8_name) const {
    return storage_ && utf8(name_) == utf8_name;
}

std::optional<std::string_view> XmlElement::attribute_utf8(std::string_view key) const {
    // Without storage the count is 0, so storage_ is not touched.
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
    return string_of(*value);
}

QList<std::pair<QString, QString>> XmlElement::attributes() const {
    QList<std::pair<QString, QString>> list;
    list.reserve(attribute_count_);
    for (std::uint32_t i = 0; i < attribute_count_; ++i) {
        const XmlStorage::Attribute& attribute = storage_->attributes[attributes_at_ + i];
        list.emplace_back(string_of(utf8(attribute.name)), string_of(utf8(attribute.value)));
    }
    return list;
}

QString XmlElement::text() const {
    return string_of(text_utf8());
}

std::string_view XmlElement::text_utf8() const {
    return storage_ ? utf8(text_) : std::string_view();
}

std::span<const XmlElement> XmlElement::children() const {
    // Also covers an element without storage, which has no children.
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

// A document that the parser does not decode itself, decoded here.
Result<XmlDocument> parse_decoded(const QByteArray& utf8) {
    // Naming the encoding overrides the document's own declaration, which may still name the one
    // it was decoded from.
    return build_xml_tree(utf8, "UTF-8").document;
}

} // namespace

Result<XmlDocument> parse_xml_document(const QByteArray& bytes) {
    const std::optional<QStringConverter::Encoding> unicode = unicode_encoding(bytes);
    if (unicode == QStringConverter::Utf32LE || unicode == QStringConverter::Utf32BE)
        return parse_decoded(utf32_to_utf8(bytes, *unicode));
    if (unicode)
        if (const std::optional<QByteArray> faulty = faulty_utf16_to_utf8(bytes, *unicode))
            return parse_decoded(*faulty);
    XmlRun run = build_xml_tree(bytes, nullptr);
    if (!run.undecoded_encoding.isEmpty()) {
        // Stateless: a partial character at the end is a fault, not dropped.
        QStringDecoder decoder(run.undecoded_encoding.constData(),
                               QStringConverter::Flag::Stateless);
        // With no decoder for the declared encoding, the first run's failure is returned below.
        if (decoder.isValid())
            return parse_decoded(decoded_to_utf8(bytes, decoder, run.undecoded_encoding));
    }
    // The document owns its storage through a unique_ptr, so it can only be moved; the storage
    // stays at its address and the elements' pointers to it remain valid.
    return std::move(run.document);
}

} // namespace panuvo
