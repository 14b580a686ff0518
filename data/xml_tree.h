#pragma once

#include "data/result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace panuvo {

// One element of a parsed XML document: what the data-file readers look at.
struct XmlElement {
    QString name;
    // Name and value, in document order, as written (a prefix kept). The
    // reader refuses a tag that names an attribute twice, and a tag has at
    // most MAX_XML_ATTRIBUTES, so a list does: a hash table took 2.4 kB per
    // element, 30 MB for a catalogue of 2,000 ingredients.
    QList<std::pair<QString, QString>> attributes;
    // Character content up to the first child element, exactly as written
    // (entities resolved, blanks and line breaks kept).
    QString text;
    std::vector<XmlElement> children;
    // The line of the start tag's '<', from 1.
    qint64 line = 0;

    // The attribute's value, or nothing when the element does not carry it.
    std::optional<QString> attribute(const QString& key) const;
    // The direct children called `child_name`, in document order.
    std::vector<const XmlElement*> children_named(const QString& child_name) const;
};

// Elements nested deeper than this make the document unreadable: the data
// files use four levels, and a hostile file must not exhaust the stack.
inline constexpr int MAX_XML_DEPTH = 64;
// More elements than this make the document unreadable: each element costs
// up to a few kilobytes once read, so a 32 MB file of empty elements would
// take gigabytes and seconds. A catalogue of 2,000 ingredients has 15,000.
inline constexpr qint64 MAX_XML_ELEMENTS = 100000;
// Start tags with more attributes than this make the document unreadable:
// an element's attributes are looked up one by one, and the data files use
// two.
inline constexpr int MAX_XML_ATTRIBUTES = 100;

// Parses a whole document and returns its root element. A document that is
// not well-formed (namespaces included), that carries a document type
// declaration or that exceeds a limit gives the reader's message with its
// line and column. The document may be in UTF-8, UTF-16 or UTF-32, or in an
// encoding that it declares; entities are only the five predefined ones and
// character references.
Result<XmlElement> parse_xml_document(const QByteArray& bytes);

} // namespace panuvo
