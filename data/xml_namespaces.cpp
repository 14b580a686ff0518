/*
 * Checks the namespace rules of start tags and tracks which prefixes are bound while a document is
 * read. For each tag, declare() must run before resolve(), because a tag's declarations apply to
 * its own names. Each prefix has a stack of namespace names, and a list in document order records
 * which element pushed what, so that leave() can undo it.
 */
#include "data/xml_namespaces.h"

namespace panuvo {

namespace {

constexpr std::string_view XML_NAMESPACE = "http://www.w3.org/XML/1998/namespace";
constexpr std::string_view XMLNS_NAMESPACE = "http://www.w3.org/2000/xmlns/";

// The fault of declaring `prefix` (empty for the default namespace) for
// `uri`, or null.
const char* declaration_fault(std::string_view prefix, std::string_view uri) {
    // An empty name is allowed for the default namespace only, where xmlns="" cancels an outer
    // one.
    if (!prefix.empty() && uri.empty())
        return "Must not undeclare prefix";
    if (prefix == "xmlns")
        return "Reserved prefix (xmlns) must not be declared or undeclared";
    const bool must_be_xml = prefix == "xml";
    if (must_be_xml && uri != XML_NAMESPACE)
        return "Reserved prefix (xml) must not be undeclared or bound to another namespace name";
    if ((!must_be_xml && uri == XML_NAMESPACE) || uri == XMLNS_NAMESPACE)
        return "Prefix must not be bound to one of the reserved namespace names";
    return nullptr;
}

constexpr const char* UNBOUND_PREFIX = "Unbound prefix";

} // namespace

const char* XmlNamespaces::declare(std::span<const XmlTagAttribute> attributes,
                                   const std::string& utf8, std::size_t depth) {
    for (const XmlTagAttribute& attribute : attributes) {
        if (!attribute.declares())
            continue;
        const std::string_view prefix = attribute.name == "xmlns"
                                            ? std::string_view()
                                            : attribute.name.substr(attribute.colon + 1);
        const std::string_view uri = std::string_view(utf8).substr(
            std::size_t(attribute.value.at), std::size_t(attribute.value.size));
        if (const char* fault = declaration_fault(prefix, uri))
            return fault;
        // The default namespace is checked above but not stored.
        if (prefix.empty())
            continue;
        // Stores a copy, so the binding does not depend on utf8 staying unchanged. This push and
        // the record below belong together: leave() pops one name for each record.
        namespaces_[std::string(prefix)].emplace_back(uri);
        declared_.emplace_back(depth, prefix);
    }
    return nullptr;
}

const char* XmlNamespaces::resolve(std::string_view element_name, std::size_t colon,
                                   std::span<const XmlTagAttribute> attributes) {
    if (colon != std::string_view::npos && !bound(element_name.substr(0, colon)))
        return UNBOUND_PREFIX;
    // The namespace of each attribute with a prefix, null for the others.
    attribute_namespaces_.assign(attributes.size(), nullptr);
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        const XmlTagAttribute& attribute = attributes[i];
        if (attribute.colon == std::string_view::npos || attribute.declares())
            continue;
        const std::string* const uri = bound(attribute.name.substr(0, attribute.colon));
        if (!uri)
            return UNBOUND_PREFIX;
        attribute_namespaces_[i] = uri;
        // Keeps the colon, as the comparison below does on its side, so the two still match
        // exactly when the local names do.
        const std::string_view local = attribute.name.substr(attribute.colon);
        // Compares the text of the names, not the pointers: with a and b both bound to "u", a:id
        // and b:id are duplicates.
        for (std::size_t j = 0; j < i; ++j)
            if (attribute_namespaces_[j] && *attribute_namespaces_[j] == *uri &&
                attributes[j].name.substr(attributes[j].colon) == local)
                return "Duplicate attribute";
    }
    return nullptr;
}

void XmlNamespaces::leave(std::size_t depth) {
    // Depths grow towards the back, so the loop can stop at the first record to keep. Ending an
    // element at depth 3 takes leave(2), which must come before a sibling's declarations.
    while (!declared_.empty() && declared_.back().first > depth) {
        const auto binding = namespaces_.find(declared_.back().second);
        binding->second.pop_back();
        // A prefix without bindings must go, since bound() takes back() of whatever stack it
        // finds.
        if (binding->second.empty())
            namespaces_.erase(binding);
        declared_.pop_back();
    }
}

// The namespace that `prefix` names, or null when it names none.
const std::string* XmlNamespaces::bound(std::string_view prefix) const {
    static const std::string XML{XML_NAMESPACE};
    // Answered before the lookup, so xml is bound even when no tag declares it.
    if (prefix == "xml")
        return &XML;
    const auto binding = namespaces_.find(std::string(prefix));
    return binding == namespaces_.end() ? nullptr : &binding->second.back();
}

} // namespace panuvo
