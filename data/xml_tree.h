#pragma once

#include "data/file_place.h"
#include "data/result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace panuvo {

class XmlDocument;
struct XmlStorage;

// Where a name, value or text lies in a document's UTF-8 bytes.
struct XmlBytes {
    qsizetype at = 0;
    qsizetype size = 0;
};

// One element of a parsed XML document: what the data-file readers look at.
// A view into the storage of the XmlDocument that holds it, valid while that
// document lives. Names, values and texts are kept as UTF-8 and made strings
// only when asked for: the readers keep a few of the texts of many elements
// and compare names, which are ASCII in the data files, byte by byte.
class XmlElement {
public:
    XmlElement() = default;
    XmlElement(const XmlElement&) = default;
    XmlElement& operator=(const XmlElement&) = default;
    // A copy of a document's root would outlive the document's storage.
    XmlElement(XmlDocument&&) = delete;

    // The name as written, a prefix kept.
    QString name() const;
    bool is(std::string_view utf8_name) const;
    // The attribute's value, or nothing when the element does not carry it.
    std::optional<QString> attribute(std::string_view key) const;
    std::optional<std::string_view> attribute_utf8(std::string_view key) const;
    // Name and value, in document order, as written (a prefix kept). The
    // reader refuses a tag that names an attribute twice, and a tag has at
    // most MAX_XML_ATTRIBUTES.
    QList<std::pair<QString, QString>> attributes() const;
    // Character content up to the first child element, exactly as written
    // (entities resolved, blanks and line breaks kept).
    QString text() const;
    std::string_view text_utf8() const;
    std::span<const XmlElement> children() const;
    // The direct children called `child_name`, in document order.
    std::vector<const XmlElement*> children_named(std::string_view child_name) const;
    // The first direct child called `child_name`, or null.
    const XmlElement* child_named(std::string_view child_name) const;
    // The place of the start tag's '<'.
    FilePlace place() const { return place_; }

private:
    friend class XmlTreeBuilder;

    std::string_view utf8(XmlBytes bytes) const;

    const XmlStorage* storage_ = nullptr;
    XmlBytes name_;
    XmlBytes text_;
    std::uint32_t attributes_at_ = 0;
    std::uint32_t attribute_count_ = 0;
    std::uint32_t children_at_ = 0;
    std::uint32_t child_count_ = 0;
    FilePlace place_;
};

// The parts of a document, each kind in one block: a catalogue of 2,000
// ingredients has 15,000 elements, and an allocation or two for each took
// more time than the parser itself.
struct XmlStorage {
    struct Attribute {
        XmlBytes name;
        XmlBytes value;
    };
    // Every name, value and text, back to back.
    std::string utf8;
    std::vector<Attribute> attributes;
    // Every element but the root; the children of each element side by side.
    std::vector<XmlElement> elements;
};

inline std::string_view XmlElement::utf8(XmlBytes bytes) const {
    return {storage_->utf8.data() + bytes.at, std::size_t(bytes.size)};
}

// A parsed document: its root element, holding the storage of all elements.
class XmlDocument : public XmlElement {
public:
    XmlDocument() = default;
    XmlDocument(std::unique_ptr<const XmlStorage> storage, const XmlElement& root)
        : XmlElement(root), owned_(std::move(storage)) {}

private:
    std::unique_ptr<const XmlStorage> owned_;
};

// Elements nested deeper than this make the document unreadable: the data
// files use four levels, and a hostile file must not exhaust the stack.
inline constexpr int MAX_XML_DEPTH = 64;
// More elements than this make the document unreadable: a 32 MB file of
// empty elements would take seconds and hundreds of megabytes. A catalogue
// of 2,000 ingredients has 15,000.
inline constexpr qint64 MAX_XML_ELEMENTS = 100000;
// Start tags with more attributes than this make the document unreadable:
// an element's attributes are looked up one by one, and the data files use
// two. Namespace declarations count, as they are written as attributes.
inline constexpr int MAX_XML_ATTRIBUTES = 100;
// A document whose names in namespaces would take more than this many bytes
// written out with their namespace names is unreadable: the namespace check
// writes each of them out so (xml_namespace_check.h), and a 4 MB file of a
// hundred long namespace names and prefixed attributes would take it
// minutes. A catalogue of 2,000 ingredients in a default namespace of 50
// characters takes 750 kB; the data files need none.
inline constexpr qint64 MAX_XML_NAMESPACED_BYTES = 1024 * 1024;

// Parses a whole document. A document that is not well-formed (namespaces
// included), that carries a document type declaration or that exceeds a
// limit gives the parser's message or the limit's, with its place. The
// document may be in UTF-8, UTF-16 or UTF-32, or in an encoding that it
// declares; entities are only the five predefined ones and character
// references.
Result<XmlDocument> parse_xml_document(const QByteArray& bytes);

} // namespace panuvo
