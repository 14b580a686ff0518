#pragma once

#include "data/xml_tree.h"

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace panuvo {

// An attribute of a start tag as written, before its namespace is known.
struct XmlTagAttribute {
    std::string_view name;
    // The length of the prefix, or npos when the name has none.
    std::size_t colon;
    // The value, in the storage's UTF-8.
    XmlBytes value;

    // `xmlns` or `xmlns:prefix`: a namespace declaration, not an attribute.
    bool declares() const {
        return name == "xmlns" ||
               (colon != std::string_view::npos && name.substr(0, colon) == "xmlns");
    }
};

// The namespaces that the prefixes name in the element being read, by the
// rules of XML namespaces 1.0. Each check gives the message of its fault,
// or null.
class XmlNamespaces {
public:
    // Takes the declarations of the start tag of an element at `depth`
    // (from 1), whose values are in `utf8`.
    const char* declare(std::span<const XmlTagAttribute> attributes, const std::string& utf8,
                        std::size_t depth);
    // Every prefix of the element's name (whose prefix ends at `colon`) and
    // of its attributes must be bound, and no two attributes may have the
    // same local name in one namespace.
    const char* resolve(std::string_view element_name, std::size_t colon,
                        std::span<const XmlTagAttribute> attributes);
    // Ends the declarations of the elements deeper than `depth`.
    void leave(std::size_t depth);

private:
    const std::string* bound(std::string_view prefix) const;

    // The namespace of each declared prefix, innermost declaration last: a
    // hostile file may declare thousands. The default namespace is never
    // looked up, since no name can fault by it.
    std::unordered_map<std::string, std::vector<std::string>> namespaces_;
    // The prefixes declared, with the depth of the element that declared
    // them, in document order.
    std::vector<std::pair<std::size_t, std::string>> declared_;
    std::vector<const std::string*> attribute_namespaces_;
};

} // namespace panuvo
