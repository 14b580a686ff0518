#include "data/xml_tree.h"

#include "data/attribute_limit.h"

#include <QXmlStreamReader>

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

QString position_message(const QXmlStreamReader& reader, const QString& message) {
    return QStringLiteral("%1 (line %2, column %3)")
        .arg(message)
        .arg(reader.lineNumber())
        .arg(reader.columnNumber());
}

// Why one more element would make the document too large to build, if it
// would: `depth` elements are open and `count` were read before.
std::optional<QString> size_fault(std::size_t depth, qint64 count) {
    if (depth >= std::size_t(MAX_XML_DEPTH))
        return QStringLiteral("Elements nested deeper than %1 levels").arg(MAX_XML_DEPTH);
    if (count >= MAX_XML_ELEMENTS)
        return QStringLiteral("More than %1 elements").arg(MAX_XML_ELEMENTS);
    return std::nullopt;
}

XmlElement start_element(const QXmlStreamReader& reader) {
    XmlElement element;
    element.name = reader.qualifiedName().toString();
    element.line = reader.lineNumber();
    const QXmlStreamAttributes attributes = reader.attributes();
    element.attributes.reserve(attributes.size());
    for (const QXmlStreamAttribute& attr : attributes)
        element.attributes.emplace_back(attr.qualifiedName().toString(), attr.value().toString());
    return element;
}

} // namespace

Result<XmlElement> parse_xml_document(const QByteArray& bytes) {
    if (const std::optional<qint64> line = overfull_tag_line(bytes))
        return ReadError{QStringLiteral("A tag with more than %1 attributes (line %2)")
                             .arg(MAX_XML_ATTRIBUTES)
                             .arg(*line)};
    QXmlStreamReader reader(bytes);
    // Elements are built on an explicit stack: the path from the root to
    // the element being read. A closed element moves into its parent.
    std::vector<XmlElement> open;
    std::vector<bool> has_child;
    std::optional<XmlElement> root;
    qint64 count = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (const std::optional<QString> fault = size_fault(open.size(), count++))
                return ReadError{position_message(reader, *fault)};
            if (!open.empty())
                has_child.back() = true;
            open.push_back(start_element(reader));
            has_child.push_back(false);
            break;
        case QXmlStreamReader::Characters:
            if (!open.empty() && !has_child.back())
                open.back().text += reader.text();
            break;
        case QXmlStreamReader::EndElement: {
            XmlElement done = std::move(open.back());
            open.pop_back();
            has_child.pop_back();
            if (open.empty())
                root = std::move(done);
            else
                open.back().children.push_back(std::move(done));
            break;
        }
        case QXmlStreamReader::DTD:
            // Data files need no document type, and refusing it keeps out
            // entities: expansion bombs (a few kilobytes that grow to
            // gigabytes) and references to outside files or servers, which
            // the XML reader would otherwise skip silently.
            return ReadError{position_message(
                reader, QStringLiteral("A document type declaration (DOCTYPE) is not allowed "
                                       "in a data file"))};
        case QXmlStreamReader::EntityReference:
            // An entity the document does not define: never resolved from
            // outside, the document is refused instead.
            return ReadError{position_message(
                reader, QStringLiteral("Undefined entity '%1'").arg(reader.name()))};
        default:
            break;
        }
    }
    if (reader.hasError())
        return ReadError{position_message(reader, reader.errorString())};
    if (!root)
        return ReadError{position_message(reader, QStringLiteral("No root element"))};
    return std::move(*root);
}

} // namespace panuvo
