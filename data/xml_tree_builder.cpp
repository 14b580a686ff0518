#include "data/xml_tree_builder.h"

#include "data/xml_encoding.h"
#include "data/xml_messages.h"
#include "data/xml_values.h"

#include <algorithm>
#include <cstring>
#include <expat.h>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace panuvo {

static_assert(sizeof(XML_Char) == 1, "the handlers take the parser's text as UTF-8");

namespace {

// XML_Parse takes an int length: a megabyte at a time keeps any document
// within it.
constexpr qsizetype CHUNK_BYTES = 1 << 20;

// Line breaks (LF, CRLF or a CR alone, as the parser counts them) in the
// bytes of `document` from `from` to `to`, in an encoding of one byte per
// ASCII character.
qint64 line_breaks(QByteArrayView document, qsizetype from, qsizetype to) {
    const char* const end = document.data() + to;
    const char* const document_end = document.data() + document.size();
    qint64 breaks = 0;
    for (const char* at = document.data() + from; at < end; ++at) {
        at = static_cast<const char*>(std::memchr(at, '\n', std::size_t(end - at)));
        if (!at)
            break;
        ++breaks;
    }
    for (const char* at = document.data() + from; at < end; ++at) {
        at = static_cast<const char*>(std::memchr(at, '\r', std::size_t(end - at)));
        if (!at)
            break;
        if (at + 1 == document_end || at[1] != '\n')
            ++breaks;
    }
    return breaks;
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

int attribute_count(const XML_Char** attributes) {
    int count = 0;
    while (attributes[2 * count])
        ++count;
    return count;
}

// The parser's message, begun with a capital as the program's own are.
QString parser_message(XML_Error code) {
    QString message = QString::fromUtf8(XML_ErrorString(code));
    if (!message.isEmpty())
        message[0] = message[0].toUpper();
    return message;
}

struct ParserFree {
    void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};

// Builds the tree from the parser's events. Elements are built on an
// explicit stack: the path from the root to the element being read. A
// closed element moves into its parent.
class TreeBuilder {
public:
    explicit TreeBuilder(const char* encoding);
    XmlRun run(QByteArrayView bytes);

private:
    struct Open {
        XmlElement element;
        bool has_child = false;
    };

    static void XMLCALL on_start(void* self, const XML_Char* name, const XML_Char** attributes);
    static void XMLCALL on_end(void* self, const XML_Char* name);
    static void XMLCALL on_text(void* self, const XML_Char* text, int length);
    static void XMLCALL on_namespace(void* self, const XML_Char* prefix, const XML_Char* uri);
    static void XMLCALL on_declaration(void* self, const XML_Char* version,
                                       const XML_Char* encoding, int standalone);
    static void XMLCALL on_doctype(void* self, const XML_Char* name, const XML_Char* system_id,
                                   const XML_Char* public_id, int has_internal_subset);
    static int XMLCALL on_unknown_encoding(void* self, const XML_Char* name, XML_Encoding* info);

    void start(const XML_Char* name, const XML_Char** attributes);
    void end();
    void keep_text();
    qint64 current_line();
    void stop(const QString& message);
    QString here(const QString& message) const;
    XmlRun failure(QByteArrayView bytes) const;

    std::unique_ptr<XML_ParserStruct, ParserFree> parser_;
    XmlValues values_;
    std::vector<Open> open_;
    // The closed children of each open element, by depth: moved into their
    // parent at its end, in one allocation of the size they need.
    std::vector<std::vector<XmlElement>> children_;
    // The character content of the innermost open element until its first
    // child, as the parser hands it over in pieces.
    std::string text_;
    std::optional<XmlElement> root_;
    qint64 count_ = 0;
    // The namespace declarations of the start tag being read: attributes as
    // written, though the parser reports them apart.
    int declarations_ = 0;
    // Why a handler stopped the parser.
    std::optional<QString> fault_;
    QByteArray declared_encoding_;
    QByteArray unknown_encoding_;
    // The document. While it is in an encoding of one byte per ASCII
    // character (8-bit), its lines are counted here, with the line reached
    // at one of its bytes: the parser's own count goes through every
    // character again and took a tenth of the time.
    QByteArrayView bytes_;
    bool eight_bit_ = false;
    qint64 line_ = 1;
    qsizetype line_counted_to_ = 0;
};

TreeBuilder::TreeBuilder(const char* encoding)
    : parser_(XML_ParserCreateNS(encoding, XML_NAME_PARTS)) {
    XML_Parser parser = parser_.get();
    XML_SetUserData(parser, this);
    XML_SetReturnNSTriplet(parser, XML_TRUE);
    XML_SetElementHandler(parser, on_start, on_end);
    XML_SetCharacterDataHandler(parser, on_text);
    XML_SetStartNamespaceDeclHandler(parser, on_namespace);
    XML_SetXmlDeclHandler(parser, on_declaration);
    XML_SetStartDoctypeDeclHandler(parser, on_doctype);
    XML_SetUnknownEncodingHandler(parser, on_unknown_encoding, this);
    // No handler for external entities, and none of the document type is
    // read: the parser stops at its start.
    XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
}

XmlRun TreeBuilder::run(QByteArrayView bytes) {
    bytes_ = bytes;
    eight_bit_ = !unicode_encoding(bytes);
    qsizetype at = 0;
    do {
        const qsizetype chunk = std::min(bytes.size() - at, CHUNK_BYTES);
        const bool last = at + chunk == bytes.size();
        if (XML_Parse(parser_.get(), bytes.data() + at, int(chunk), last) != XML_STATUS_OK)
            return failure(bytes);
        at += chunk;
    } while (at < bytes.size());
    // A document that the parser took to its end has a root element.
    return {std::move(root_).value(), {}};
}

void TreeBuilder::start(const XML_Char* name, const XML_Char** attributes) {
    if (const std::optional<QString> fault = size_fault(open_.size(), count_++))
        return stop(here(*fault));
    const int count = attribute_count(attributes);
    if (count + std::exchange(declarations_, 0) > MAX_XML_ATTRIBUTES)
        return stop(QStringLiteral("A tag with more than %1 attributes (line %2)")
                        .arg(MAX_XML_ATTRIBUTES)
                        .arg(XML_GetCurrentLineNumber(parser_.get())));
    if (!open_.empty()) {
        keep_text();
        open_.back().has_child = true;
    }
    XmlElement element;
    element.name = values_.name(name);
    element.line = current_line();
    element.attributes = values_.attributes(attributes, count);
    open_.push_back({std::move(element)});
    if (children_.size() < open_.size())
        children_.resize(open_.size());
}

void TreeBuilder::end() {
    keep_text();
    XmlElement done = std::move(open_.back().element);
    open_.pop_back();
    std::vector<XmlElement>& gathered = children_[open_.size()];
    if (!gathered.empty()) {
        done.children.assign(std::make_move_iterator(gathered.begin()),
                             std::make_move_iterator(gathered.end()));
        gathered.clear();
    }
    if (open_.empty())
        root_ = std::move(done);
    else
        children_[open_.size() - 1].push_back(std::move(done));
}

// Moves the collected text into the innermost open element.
void TreeBuilder::keep_text() {
    if (text_.empty())
        return;
    open_.back().element.text = values_.text(text_);
    text_.clear();
}

// The line of the start of the parser's current event.
qint64 TreeBuilder::current_line() {
    if (!eight_bit_)
        return qint64(XML_GetCurrentLineNumber(parser_.get()));
    const qsizetype at = qsizetype(XML_GetCurrentByteIndex(parser_.get()));
    line_ += line_breaks(bytes_, line_counted_to_, at);
    line_counted_to_ = at;
    return line_;
}

void TreeBuilder::stop(const QString& message) {
    fault_ = message;
    XML_StopParser(parser_.get(), XML_FALSE);
}

// `message` at the start of the parser's current event.
QString TreeBuilder::here(const QString& message) const {
    return positioned(message, qint64(XML_GetCurrentLineNumber(parser_.get())),
                      qint64(XML_GetCurrentColumnNumber(parser_.get())));
}

XmlRun TreeBuilder::failure(QByteArrayView bytes) const {
    if (fault_)
        return {ReadError{*fault_}, {}};
    const XML_Error code = XML_GetErrorCode(parser_.get());
    // UTF-16 was checked before the parser ran.
    const bool misencoded =
        (code == XML_ERROR_INVALID_TOKEN || code == XML_ERROR_PARTIAL_CHAR) && eight_bit_ &&
        misencoded_at(bytes, declared_encoding_, qsizetype(XML_GetCurrentByteIndex(parser_.get())));
    return {ReadError{here(misencoded ? INCORRECTLY_ENCODED : parser_message(code))},
            unknown_encoding_};
}

void XMLCALL TreeBuilder::on_start(void* self, const XML_Char* name, const XML_Char** attributes) {
    static_cast<TreeBuilder*>(self)->start(name, attributes);
}

// After a stop in the start handler, the parser still reports the end of an
// empty element (<a/>), which was never opened here.
void XMLCALL TreeBuilder::on_end(void* self, const XML_Char*) {
    auto* builder = static_cast<TreeBuilder*>(self);
    if (!builder->fault_)
        builder->end();
}

void XMLCALL TreeBuilder::on_text(void* self, const XML_Char* text, int length) {
    auto* builder = static_cast<TreeBuilder*>(self);
    if (!builder->open_.empty() && !builder->open_.back().has_child)
        builder->text_.append(text, std::size_t(length));
}

void XMLCALL TreeBuilder::on_namespace(void* self, const XML_Char*, const XML_Char*) {
    ++static_cast<TreeBuilder*>(self)->declarations_;
}

// The parser takes any version; the document is read by the rules of XML
// 1.0, so it must be one.
void XMLCALL TreeBuilder::on_declaration(void* self, const XML_Char* version,
                                         const XML_Char* encoding, int) {
    auto* builder = static_cast<TreeBuilder*>(self);
    builder->declared_encoding_ = encoding;
    if (version && std::string_view(version) != "1.0")
        builder->stop(builder->here(
            QStringLiteral("Unsupported XML version \"%1\"").arg(QString::fromUtf8(version))));
}

// Data files need no document type, and refusing it keeps out entities:
// expansion bombs (a few kilobytes that grow to gigabytes) and references to
// outside files or servers.
void XMLCALL TreeBuilder::on_doctype(void* self, const XML_Char*, const XML_Char*, const XML_Char*,
                                     int) {
    auto* builder = static_cast<TreeBuilder*>(self);
    builder->stop(builder->here(
        QStringLiteral("A document type declaration (DOCTYPE) is not allowed in a data file")));
}

// Encodings beyond UTF-8, UTF-16, ISO-8859-1 and US-ASCII are left to the
// caller, which decodes the document itself.
int XMLCALL TreeBuilder::on_unknown_encoding(void* self, const XML_Char* name, XML_Encoding*) {
    static_cast<TreeBuilder*>(self)->unknown_encoding_ = name;
    return XML_STATUS_ERROR;
}

} // namespace

XmlRun build_xml_tree(QByteArrayView bytes, const char* encoding) {
    return TreeBuilder(encoding).run(bytes);
}

} // namespace panuvo
