#pragma once

#include "data/file_place.h"
#include "data/result.h"

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <string_view>

namespace panuvo {

// `xmlns` or `xmlns:prefix`: a namespace declaration, not an attribute.
inline bool declares_namespace(std::string_view attribute) {
    return attribute.starts_with("xmlns") && (attribute.size() == 5 || attribute[5] == ':');
}

// The tree of a document is built without namespaces: the names are taken
// as written either way, and most data files use none. A document that uses
// them is read a second time by the parser with namespaces, which checks
// their rules. That parser writes every name in a namespace out with its
// namespace name, before any handler of the program sees the tag: a 4 MB
// file of long namespace names and prefixed attributes would take it
// minutes. So the first reading bounds what the second will write out, and
// stops the document when it would be too much.
class NamespaceUse {
public:
    // Takes the start tag of an element, its name and its attributes
    // (name, value, ..., null) as written. False when the names in
    // namespaces read so far would take more than MAX_XML_NAMESPACED_BYTES
    // written out with their namespace names.
    bool take(const char* name, const char* const* attributes);
    // Whether any tag declared a namespace or wrote a name with a prefix.
    bool used() const { return used_; }

private:
    void declare(std::string_view attribute, const char* value);
    // The bytes of the namespace name that the check writes into `name`, as
    // an upper bound: the longest declared for a prefix or for the default
    // namespace, or the reserved xml prefix's own.
    qint64 written_into(std::string_view name, bool element);

    // The longest namespace name declared so far for a prefix and for the
    // default namespace.
    qint64 longest_prefixed_ = 0;
    qint64 longest_default_ = 0;
    qint64 written_ = 0;
    bool used_ = false;
};

// Refuses `bytes` at their first fault of XML namespaces, with the parser's
// message and its place. `whole` tells whether `bytes` are the whole
// document or only the part of it before a fault that the first reading
// found; `encoding` is as for build_xml_tree.
Result<void> check_namespaces(QByteArrayView bytes, bool whole, const char* encoding);

} // namespace panuvo
