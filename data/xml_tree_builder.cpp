#include "data/xml_tree_builder.h"

#include "data/xml_encoding.h"
#include "data/xml_messages.h"

#include <algorithm>
#include <cstring>
#include <expat.h>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace panuvo {

static_assert(sizeof(XML_Char) == 1, "the handlers take the parser's text as UTF-8");

namespace {

// Parts the namespace name, local name and prefix of the names that the XML
// parser reports: a character that no name and no attribute value can hold.
constexpr char XML_NAME_PARTS = '\x01';

// XML_Parse takes an int length. A document is handed over whole when it
// fits: the parser copies each part into a buffer of its own, and parts of a
// megabyte took 15% more instructions.
constexpr qsizetype CHUNK_BYTES = std::numeric_limits<int>::max();

// Line breaks (LF, CRLF or a CR alone, as the parser counts them) in the
// bytes of `document` from `from` to `to`, in an encoding of one byte per
// ASCII character. `carriage_returns` tells whether the document holds a CR
// at all: most hold none.
qint64 line_breaks(QByteArrayView document, qsizetype from, qsizetype to,
                   bool carriage_returns) {
    const char* const begin = document.data() + from;
    const char* const end = document.data() + to;
    qint64 breaks = 0;
    for (const char* at = begin; at < end; ++at) {
        at = static_cast<const char*>(std::memchr(at, '\n', std::size_t(end - at)));
        if (!at)
            break;
        ++breaks;
    }
    if (!carriage_returns)
        return breaks;
    const char* const document_end = document.data() + document.size();
    for (const char* at = begin; at < end; ++at)
        if (*at == '\r' && (at + 1 == document_end || at[1] != '\n'))
            ++breaks;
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

// The name as written, "prefix:local" or "local", from the namespace name,
// local name and prefix that the parser reports apart.
std::pair<std::string_view, std::string_view> written_name(std::string_view reported) {
    const std::size_t local = reported.find(XML_NAME_PARTS);
    if (local == std::string_view::npos)
        return {{}, reported};
    const std::string_view rest = reported.substr(local + 1);
    const std::size_t prefix = rest.find(XML_NAME_PARTS);
    if (prefix == std::string_view::npos)
        return {{}, rest};
    return {rest.substr(prefix + 1), rest.substr(0, prefix)};
}

} // namespace

// Builds the tree from the parser's events. The elements being read are on
// an explicit stack, the path from the root; a closed element waits with its
// siblings until its parent closes, and then they move side by side into
// the storage. The parser reports text only from a start tag to the next
// tag, since an element's text ends at its first child: most of a data
// file's text is the blanks after end tags, and each line of them was two
// calls.
class XmlTreeBuilder {
public:
    explicit XmlTreeBuilder(const char* encoding);
    XmlRun run(QByteArrayView bytes);

private:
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
    XmlBytes kept(std::string_view utf8);
    XmlBytes kept_name(const XML_Char* reported);
    qint64 current_line();
    void stop(const QString& message);
    QString here(const QString& message) const;
    XmlRun failure(QByteArrayView bytes) const;

    std::unique_ptr<XML_ParserStruct, ParserFree> parser_;
    std::unique_ptr<XmlStorage> storage_ = std::make_unique<XmlStorage>();
    std::vector<XmlElement> open_;
    // The closed children of each open element, by depth.
    std::vector<std::vector<XmlElement>> children_;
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
    bool carriage_returns_ = false;
    qint64 line_ = 1;
    qsizetype line_counted_to_ = 0;
};

XmlTreeBuilder::XmlTreeBuilder(const char* encoding)
    : parser_(XML_ParserCreateNS(encoding, XML_NAME_PARTS)) {
    XML_Parser parser = parser_.get();
    XML_SetUserData(parser, this);
    XML_SetReturnNSTriplet(parser, XML_TRUE);
    XML_SetElementHandler(parser, on_start, on_end);
    XML_SetStartNamespaceDeclHandler(parser, on_namespace);
    XML_SetXmlDeclHandler(parser, on_declaration);
    XML_SetStartDoctypeDeclHandler(parser, on_doctype);
    XML_SetUnknownEncodingHandler(parser, on_unknown_encoding, this);
    // No handler for external entities, and none of the document type is
    // read: the parser stops at its start.
    XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
}

XmlRun XmlTreeBuilder::run(QByteArrayView bytes) {
    bytes_ = bytes;
    eight_bit_ = !unicode_encoding(bytes);
    carriage_returns_ = eight_bit_ && bytes.contains('\r');
    // Names, values and texts together take at most as many bytes as the
    // document in UTF-8, and about two thirds in the data files.
    storage_->utf8.reserve(std::size_t(bytes.size()));
    qsizetype at = 0;
    do {
        const qsizetype chunk = std::min(bytes.size() - at, CHUNK_BYTES);
        const bool last = at + chunk == bytes.size();
        if (XML_Parse(parser_.get(), bytes.data() + at, int(chunk), last) != XML_STATUS_OK)
            return failure(bytes);
        at += chunk;
    } while (at < bytes.size());
    // A document that the parser took to its end has a root element.
    return {XmlDocument(std::move(storage_), *root_), {}};
}

void XmlTreeBuilder::start(const XML_Char* name, const XML_Char** attributes) {
    if (const std::optional<QString> fault = size_fault(open_.size(), count_++))
        return stop(here(*fault));
    const int count = attribute_count(attributes);
    if (count + std::exchange(declarations_, 0) > MAX_XML_ATTRIBUTES)
        return stop(QStringLiteral("A tag with more than %1 attributes (line %2)")
                        .arg(MAX_XML_ATTRIBUTES)
                        .arg(XML_GetCurrentLineNumber(parser_.get())));
    XmlElement element;
    element.storage_ = storage_.get();
    element.name_ = kept_name(name);
    element.line_ = current_line();
    element.attributes_at_ = std::uint32_t(storage_->attributes.size());
    element.attribute_count_ = std::uint32_t(count);
    for (const XML_Char** at = attributes; *at; at += 2) {
        const XmlBytes attribute_name = kept_name(at[0]);
        storage_->attributes.push_back({attribute_name, kept(at[1])});
    }
    // The text comes next in the storage, and nothing else until the first
    // child.
    element.text_.at = qsizetype(storage_->utf8.size());
    open_.push_back(element);
    XML_SetCharacterDataHandler(parser_.get(), on_text);
    if (children_.size() < open_.size())
        children_.resize(open_.size());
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

XmlBytes XmlTreeBuilder::kept_name(const XML_Char* reported) {
    const auto [prefix, local] = written_name(reported);
    if (prefix.empty())
        return kept(local);
    const XmlBytes bytes{qsizetype(storage_->utf8.size()),
                         qsizetype(prefix.size() + 1 + local.size())};
    storage_->utf8.append(prefix).append(1, ':').append(local);
    return bytes;
}

// The line of the start of the parser's current event.
qint64 XmlTreeBuilder::current_line() {
    if (!eight_bit_)
        return qint64(XML_GetCurrentLineNumber(parser_.get()));
    const qsizetype at = qsizetype(XML_GetCurrentByteIndex(parser_.get()));
    line_ += line_breaks(bytes_, line_counted_to_, at, carriage_returns_);
    line_counted_to_ = at;
    return line_;
}

void XmlTreeBuilder::stop(const QString& message) {
    fault_ = message;
    XML_StopParser(parser_.get(), XML_FALSE);
}

// `message` at the start of the parser's current event.
QString XmlTreeBuilder::here(const QString& message) const {
    return positioned(message, qint64(XML_GetCurrentLineNumber(parser_.get())),
                      qint64(XML_GetCurrentColumnNumber(parser_.get())));
}

XmlRun XmlTreeBuilder::failure(QByteArrayView bytes) const {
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

void XMLCALL XmlTreeBuilder::on_namespace(void* self, const XML_Char*, const XML_Char*) {
    ++static_cast<XmlTreeBuilder*>(self)->declarations_;
}

// The parser takes any version; the document is read by the rules of XML
// 1.0, so it must be one.
void XMLCALL XmlTreeBuilder::on_declaration(void* self, const XML_Char* version,
                                            const XML_Char* encoding, int) {
    auto* builder = static_cast<XmlTreeBuilder*>(self);
    builder->declared_encoding_ = encoding;
    if (version && std::string_view(version) != "1.0")
        builder->stop(builder->here(
            QStringLiteral("Unsupported XML version \"%1\"").arg(QString::fromUtf8(version))));
}

// Data files need no document type, and refusing it keeps out entities:
// expansion bombs (a few kilobytes that grow to gigabytes) and references to
// outside files or servers.
void XMLCALL XmlTreeBuilder::on_doctype(void* self, const XML_Char*, const XML_Char*,
                                        const XML_Char*, int) {
    auto* builder = static_cast<XmlTreeBuilder*>(self);
    builder->stop(builder->here(
        QStringLiteral("A document type declaration (DOCTYPE) is not allowed in a data file")));
}

// Encodings beyond UTF-8, UTF-16, ISO-8859-1 and US-ASCII are left to the
// caller, which decodes the document itself.
int XMLCALL XmlTreeBuilder::on_unknown_encoding(void* self, const XML_Char* name, XML_Encoding*) {
    static_cast<XmlTreeBuilder*>(self)->unknown_encoding_ = name;
    return XML_STATUS_ERROR;
}

XmlRun build_xml_tree(QByteArrayView bytes, const char* encoding) {
    return XmlTreeBuilder(encoding).run(bytes);
}

} // namespace panuvo
