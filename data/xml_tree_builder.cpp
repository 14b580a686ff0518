#include "data/xml_tree_builder.h"

#include "data/expat_parser.h"
#include "data/xml_encoding.h"
#include "data/xml_namespace_check.h"
#include "data/xml_place_counter.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace panuvo {

static_assert(sizeof(XML_Char) == 1, "the handlers take the parser's text as UTF-8");

// Builds the tree from the parser's events, the parser reading without
// namespaces (xml_namespace_check.h). The elements being read are on an
// explicit stack, the path from the root; a closed element waits with its
// siblings until its parent closes, and then they move side by side into
// the storage. The parser reports text only from a start tag to the next
// tag, since an element's text ends at its first child: most of a data
// file's text is the blanks after end tags.
class XmlTreeBuilder {
public:
    explicit XmlTreeBuilder(const char* encoding);
    XmlRun run(QByteArrayView bytes);

private:
    static void XMLCALL on_start(void* self, const XML_Char* name, const XML_Char** attributes);
    static void XMLCALL on_end(void* self, const XML_Char* name);
    static void XMLCALL on_text(void* self, const XML_Char* text, int length);
    static void XMLCALL on_declaration(void* self, const XML_Char* version,
                                       const XML_Char* encoding, int standalone);
    static void XMLCALL on_doctype(void* self, const XML_Char* name, const XML_Char* system_id,
                                   const XML_Char* public_id, int has_internal_subset);
    static int XMLCALL on_unknown_encoding(void* self, const XML_Char* name, XML_Encoding* info);

    void start(const XML_Char* name, const XML_Char** attributes);
    void end();
    Result<void> check_limits(const XML_Char* name, const XML_Char** attributes);
    XmlBytes kept(std::string_view utf8);
    FilePlace element_place();
    void stop(const QString& message);
    XmlRun checked(QByteArrayView bytes, XmlRun run) const;

    const char* const encoding_;
    ExpatParser parser_;
    std::unique_ptr<XmlStorage> storage_ = std::make_unique<XmlStorage>();
    std::vector<XmlElement> open_;
    // The closed children of each open element, by depth.
    std::vector<std::vector<XmlElement>> children_;
    std::optional<XmlElement> root_;
    qint64 count_ = 0;
    NamespaceUse namespaces_;
    // For a document of one byte per ASCII character: UTF-16 is counted by
    // the parser.
    std::optional<XmlPlaceCounter> places_;
    // Why a handler stopped the parser, with its place, and the byte where
    // the parser was then: once stopped, it gives the end of that event.
    std::optional<QString> fault_;
    qsizetype fault_at_ = 0;
    QByteArray undecoded_encoding_;
};

XmlTreeBuilder::XmlTreeBuilder(const char* encoding)
    : encoding_(encoding), parser_(XML_ParserCreate(encoding)) {
    XML_Parser parser = parser_.get();
    if (!parser)
        return;
    XML_SetUserData(parser, this);
    XML_SetElementHandler(parser, on_start, on_end);
    XML_SetXmlDeclHandler(parser, on_declaration);
    XML_SetStartDoctypeDeclHandler(parser, on_doctype);
    XML_SetUnknownEncodingHandler(parser, on_unknown_encoding, this);
    // No handler for external entities, and no part of a document type is
    // read: the parser stops at its start.
    XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
}

XmlRun XmlTreeBuilder::run(QByteArrayView bytes) {
    if (!parser_)
        return {ReadError{expat_message(XML_ERROR_NO_MEMORY)}, {}};
    // Names, values and texts together take at most as many bytes as the
    // document in UTF-8, and about two thirds in the data files.
    storage_->utf8.reserve(std::size_t(bytes.size()));
    if (!unicode_encoding(bytes))
        places_.emplace(bytes, false);
    if (!parse_bytes(parser_.get(), bytes, true)) {
        const QString fault = fault_ ? *fault_ : parser_fault(parser_.get());
        // Only the bytes before the fault were read.
        const qsizetype at = fault_ ? fault_at_ : qsizetype(XML_GetCurrentByteIndex(parser_.get()));
        return checked(bytes.first(std::clamp<qsizetype>(at, 0, bytes.size())),
                       {ReadError{fault}, undecoded_encoding_});
    }
    // A document that the parser took to its end has a root element.
    return checked(bytes, {XmlDocument(std::move(storage_), *root_), {}});
}

// `run`, or the first fault of namespaces in the `bytes` it read when it
// used any: a fault that comes before the one the run stopped at.
XmlRun XmlTreeBuilder::checked(QByteArrayView bytes, XmlRun run) const {
    if (!namespaces_.used())
        return run;
    const Result<void> namespaces = check_namespaces(bytes, run.document.ok(), encoding_);
    if (!namespaces.ok())
        return {namespaces.failure(), {}};
    return run;
}

void XmlTreeBuilder::start(const XML_Char* name, const XML_Char** attributes) {
    if (fault_)
        return;
    if (const Result<void> within = check_limits(name, attributes); !within.ok())
        return stop(within.error());
    XmlElement element;
    element.storage_ = storage_.get();
    element.name_ = kept(name);
    element.place_ = element_place();
    element.attributes_at_ = std::uint32_t(storage_->attributes.size());
    for (const XML_Char** at = attributes; *at; at += 2) {
        if (declares_namespace(*at))
            continue;
        const XmlBytes attribute_name = kept(at[0]);
        storage_->attributes.push_back({attribute_name, kept(at[1])});
    }
    element.attribute_count_ = std::uint32_t(storage_->attributes.size()) - element.attributes_at_;
    // The text comes next in the storage, and nothing else until the first
    // child.
    element.text_.at = qsizetype(storage_->utf8.size());
    open_.push_back(element);
    XML_SetCharacterDataHandler(parser_.get(), on_text);
    if (children_.size() < open_.size())
        children_.resize(open_.size());
}

// Refuses the element that starts now when it would make the document too
// large to build or to check.
Result<void> XmlTreeBuilder::check_limits(const XML_Char* name, const XML_Char** attributes) {
    if (open_.size() >= std::size_t(MAX_XML_DEPTH))
        return ReadError{
            QStringLiteral("Elements nested deeper than %1 levels").arg(MAX_XML_DEPTH)};
    if (count_++ >= MAX_XML_ELEMENTS)
        return ReadError{QStringLiteral("More than %1 elements").arg(MAX_XML_ELEMENTS)};
    // Namespace declarations count: they are written as attributes.
    int count = 0;
    for (const XML_Char** at = attributes; *at; at += 2)
        ++count;
    if (count > MAX_XML_ATTRIBUTES)
        return ReadError{
            QStringLiteral("A tag with more than %1 attributes").arg(MAX_XML_ATTRIBUTES)};
    if (!namespaces_.take(name, attributes))
        return ReadError{QStringLiteral("Names in namespaces that would take more than %1 bytes "
                                        "with their namespace names")
                             .arg(MAX_XML_NAMESPACED_BYTES)};
    return {};
}

void XmlTreeBuilder::end() {
    XML_SetCharacterDataHandler(parser_.get(), nullptr);
    XmlElement done = open_.back();
    open_.pop_back();
    std::vector<XmlElement>& gathered = children_[open_.size()];
    std::vector<XmlElement>& elements = storage_->elements;
    done.children_at_ = std::uint32_t(elements.size());
    done.child_count_ = std::uint32_t(gathered.size());
    elements.insert(elements.end(), gathered.begin(), gathered.end());
    gathered.clear();
    if (open_.empty())
        root_ = done;
    else
        children_[open_.size() - 1].push_back(done);
}

XmlBytes XmlTreeBuilder::kept(std::string_view utf8) {
    const XmlBytes bytes{qsizetype(storage_->utf8.size()), qsizetype(utf8.size())};
    storage_->utf8.append(utf8);
    return bytes;
}

FilePlace XmlTreeBuilder::element_place() {
    if (!places_)
        return current_place(parser_.get());
    return places_->at(qsizetype(XML_GetCurrentByteIndex(parser_.get())));
}

// Stops the parser with `message` at the current event.
void XmlTreeBuilder::stop(const QString& message) {
    fault_ = placed(message, parser_.get());
    fault_at_ = qsizetype(XML_GetCurrentByteIndex(parser_.get()));
    XML_StopParser(parser_.get(), XML_FALSE);
}

void XMLCALL XmlTreeBuilder::on_start(void* self, const XML_Char* name,
                                      const XML_Char** attributes) {
    static_cast<XmlTreeBuilder*>(self)->start(name, attributes);
}

// After a stop in the start handler, the parser still reports the end of an
// empty element (<a/>), which was never opened here.
void XMLCALL XmlTreeBuilder::on_end(void* self, const XML_Char*) {
    auto* builder = static_cast<XmlTreeBuilder*>(self);
    if (!builder->fault_)
        builder->end();
}

void XMLCALL XmlTreeBuilder::on_text(void* self, const XML_Char* text, int length) {
    auto* builder = static_cast<XmlTreeBuilder*>(self);
    builder->storage_->utf8.append(text, std::size_t(length));
    builder->open_.back().text_.size += length;
}

// The parser takes any version; the document is read by the rules of XML
// 1.0, so it must be one. It reads a document that declares ISO-8859-1 in
// it, unless told the encoding.
void XMLCALL XmlTreeBuilder::on_declaration(void* self, const XML_Char* version,
                                            const XML_Char* encoding, int) {
    auto* builder = static_cast<XmlTreeBuilder*>(self);
    if (version && std::string_view(version) != "1.0")
        return builder->stop(
            QStringLiteral("Unsupported XML version \"%1\"").arg(QString::fromUtf8(version)));
    if (builder->places_ && !builder->encoding_ && encoding &&
        QByteArrayView(encoding).compare("ISO-8859-1", Qt::CaseInsensitive) == 0)
        builder->places_->set_byte_per_character(true);
}

// Data files need no document type, and refusing it keeps out entities:
// expansion bombs (a few kilobytes that grow to gigabytes) and references to
// outside files or servers.
void XMLCALL XmlTreeBuilder::on_doctype(void* self, const XML_Char*, const XML_Char*,
                                        const XML_Char*, int) {
    static_cast<XmlTreeBuilder*>(self)->stop(
        QStringLiteral("A document type declaration (DOCTYPE) is not allowed in a data file"));
}

// Encodings beyond UTF-8, UTF-16, ISO-8859-1 and US-ASCII are left to the
// caller, which decodes the document itself.
int XMLCALL XmlTreeBuilder::on_unknown_encoding(void* self, const XML_Char* name, XML_Encoding*) {
    static_cast<XmlTreeBuilder*>(self)->undecoded_encoding_ = name;
    return XML_STATUS_ERROR;
}

XmlRun build_xml_tree(QByteArrayView bytes, const char* encoding) {
    return XmlTreeBuilder(encoding).run(bytes);
}

} // namespace panuvo
