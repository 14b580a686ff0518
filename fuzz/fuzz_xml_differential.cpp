// Any bytes read by the program's XML reader and by expat: both refuse them,
// or both accept them with the same tree.
#include "expat_reference.h"
#include "fuzz_input.h"

#include <cstdio>

using namespace panuvo;

namespace {

// Compares depth first and stops at the first difference. The child counts are compared before the
// loop, so one index is valid in both lists.
bool same(const XmlElement& element, const fuzz::ReferenceElement& reference) {
    if (element.name() != reference.name || element.attributes() != reference.attributes ||
        element.text() != reference.text || element.line() != reference.line ||
        element.children().size() != reference.children.size())
        return false;
    for (std::size_t i = 0; i < reference.children.size(); ++i)
        if (!same(element.children()[i], reference.children[i]))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::bytes_of(data, size);
    const Result<XmlDocument> document = parse_xml_document(bytes);
    const std::optional<fuzz::ReferenceElement> reference = fuzz::expat_document(bytes);
    // One reader accepting alone is a finding. Past this block both gave the same verdict, so
    // document.ok() below also tells that `reference` holds a value and may be dereferenced.
    if (document.ok() != reference.has_value()) {
        std::fprintf(stderr, "the reader %s what expat %s: %s\n",
                     document.ok() ? "accepts" : "refuses", reference ? "accepts" : "refuses",
                     document.ok() ? "" : document.error().toUtf8().constData());
        // The trap ends the process on the spot, so the message has to be printed before it.
        __builtin_trap();
    }
    if (document.ok() && !same(document.value(), *reference)) {
        std::fprintf(stderr, "the reader and expat read different trees\n");
        __builtin_trap();
    }
    return 0;
}
