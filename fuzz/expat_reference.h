#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace panuvo::fuzz {

// An element as expat reads it, in the tree that the program's reader
// builds: names as written, attributes without the namespace declarations,
// text up to the first child, the line of the start tag.
struct ReferenceElement {
    QString name;
    QList<std::pair<QString, QString>> attributes;
    QString text;
    std::vector<ReferenceElement> children;
    qint64 line = 0;
};

// The document as expat with namespaces reads it, after the same choice of
// encoding, the same limits and the same refusals (a document type, an XML
// version other than 1.0) as the program's reader; nothing when refused.
std::optional<ReferenceElement> expat_document(const QByteArray& bytes);

} // namespace panuvo::fuzz
