#include "data/xml_parser.h"

#include "data/xml_chars.h"
#include "data/xml_declaration.h"
#include "data/xml_messages.h"
#include "data/xml_namespaces.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace panuvo {

namespace {

using Byte = unsigned char;
using namespace xml_bytes;

// The parser's messages, as the program writes its own.
constexpr const char* INVALID_TOKEN = "Not well-formed (invalid token)";
constexpr const char* UNCLOSED_TOKEN = "Unclosed token";
constexpr const char* NO_ELEMENT = "No element found";
constexpr const char* MISMATCHED_TAG = "Mismatched tag";
constexpr const char* DUPLICATE_ATTRIBUTE = "Duplicate attribute";
constexpr const char* JUNK_AFTER_ROOT = "Junk after document element";
constexpr const char* UNDEFINED_ENTITY = "Undefined entity";
constexpr const char* BAD_CHARACTER_REFERENCE = "Reference to invalid character number";
constexpr const char* MISPLACED_DECLARATION = "XML or text declaration not at start of entity";
constexpr const char* MALFORMED_DECLARATION = "XML declaration not well-formed";
constexpr const char* INCORRECT_ENCODING = "Encoding specified in XML declaration is incorrect";
constexpr const char* UNKNOWN_ENCODING = "Unknown encoding";

// Why the document cannot be read, and where: `at` is null for a message
// that says its place itself.
struct Fault {
    QString message;
    const Byte* at;
};

[[noreturn]] void fail(const char* message, const Byte* at) {
    throw Fault{QString::fromLatin1(message), at};
}

[[noreturn]] void fail_encoding(const Byte* at) {
    throw Fault{INCORRECTLY_ENCODED, at};
}

enum class Place { Prolog, Content, Epilog };

} // namespace

// Reads the document in one pass and builds the tree as it goes. The
// elements being read are on an explicit stack, the path from the root; a
// closed element waits with its siblings until its parent closes, and then
// they move side by side into the storage.
class XmlParser {
public:
    XmlParser(std::string_view bytes, DeclaredEncoding declared)
        : begin_(reinterpret_cast<const Byte*>(bytes.data())), p_(begin_),
          end_(begin_ + bytes.size()), declared_(declared),
          carriage_returns_(bytes.find('\r') != std::string_view::npos) {
        storage_->utf8.reserve(bytes.size());
    }

    XmlParse run();

private:
    void declaration();
    void prolog();
    void content();
    void epilog();
    void doctype();
    void start_tag();
    void attribute(const Byte* tag);
    XmlBytes attribute_value(const Byte* tag);
    void end_tag();
    void comment();
    void instruction(Place place);
    void cdata();
    void text();
    void reference(bool keep, const Byte* undefined_at);
    char32_t character_reference(const Byte* amp);
    std::string_view name(bool qualified, std::size_t* colon = nullptr);
    bool name_start();
    char32_t character();
    bool skip_space() {
        const Byte* const start = p_;
        while (p_ < end_ && is_space(*p_))
            ++p_;
        return p_ != start;
    }
    bool at(std::string_view literal) const {
        return std::size_t(end_ - p_) >= literal.size() &&
               std::memcmp(p_, literal.data(), literal.size()) == 0;
    }
    // A document that ends within markup leaves it unclosed.
    void need() const {
        if (p_ == end_)
            fail(UNCLOSED_TOKEN, token_);
    }

    void open(const Byte* tag, std::string_view element_name, std::size_t colon);
    void close();
    void finish_text();
    XmlBytes kept(std::string_view utf8);
    qint64 line_at(const Byte* at);
    QString placed(const Fault& fault) const;

    const Byte* const begin_;
    const Byte* p_;
    const Byte* const end_;
    const DeclaredEncoding declared_;
    // Whether the document holds a CR at all: most hold none, and their
    // lines are line feeds alone.
    const bool carriage_returns_;
    // The start of the markup being read, where a document that ends
    // inside it is unclosed.
    const Byte* token_ = nullptr;
    bool ascii_only_ = false;
    QByteArray other_encoding_;
    QString unknown_encoding_;

    std::unique_ptr<XmlStorage> storage_ = std::make_unique<XmlStorage>();
    std::vector<XmlElement> open_;
    // The closed children of each open element, by depth.
    std::vector<std::vector<XmlElement>> children_;
    std::optional<XmlElement> root_;
    // Whether the innermost open element has had no child yet, so that
    // the text read belongs to it.
    bool collecting_ = false;
    qint64 count_ = 0;
    std::vector<XmlTagAttribute> attributes_;
    // Whether a name of the start tag being read has a prefix or declares
    // the default namespace: the others need no namespace.
    bool namespaced_ = false;
    XmlNamespaces namespaces_;
    qint64 line_ = 1;
    const Byte* line_counted_to_ = begin_;
};

XmlParse XmlParser::run() {
    try {
        if (at("\xEF\xBB\xBF"))
            p_ += 3;
        if (at("<?xml") && end_ - p_ > 5 && (is_space(p_[5]) || p_[5] == '?')) {
            declaration();
            if (!other_encoding_.isEmpty())
                return {ReadError{unknown_encoding_}, other_encoding_, unknown_encoding_};
        }
        prolog();
        content();
        epilog();
        return {XmlDocument(std::move(storage_), *root_), {}, {}};
    } catch (const Fault& fault) {
        return {ReadError{placed(fault)}, {}, {}};
    }
}

// The XML declaration, with the encoding it names.
void XmlParser::declaration() {
    const Byte* const start = p_;
    const XmlDeclaration declaration =
        read_xml_declaration({reinterpret_cast<const char*>(p_), std::size_t(end_ - p_)});
    if (declaration.fault_at)
        fail(MALFORMED_DECLARATION, p_ + *declaration.fault_at);
    p_ += declaration.size;
    // The document is read by the rules of XML 1.0, so it must be one.
    if (declaration.version != "1.0")
        throw Fault{QStringLiteral("Unsupported XML version \"%1\"")
                        .arg(QString::fromUtf8(declaration.version.data(),
                                               qsizetype(declaration.version.size()))),
                    start};
    const std::string_view encoding = declaration.encoding;
    if (encoding.empty())
        return;
    const Byte* const encoding_at = reinterpret_cast<const Byte*>(encoding.data());
    switch (choose_encoding(encoding, declared_)) {
    case EncodingChoice::Utf8:
        return;
    case EncodingChoice::AsciiOnly:
        ascii_only_ = true;
        return;
    case EncodingChoice::Incorrect:
        fail(INCORRECT_ENCODING, encoding_at);
    case EncodingChoice::Decode:
        other_encoding_ = QByteArray(encoding.data(), qsizetype(encoding.size()));
        unknown_encoding_ = placed(Fault{QString::fromLatin1(UNKNOWN_ENCODING), encoding_at});
    }
}

void XmlParser::prolog() {
    for (;;) {
        skip_space();
        if (p_ == end_)
            fail(NO_ELEMENT, end_);
        token_ = p_;
        if (*p_ != '<')
            fail(INVALID_TOKEN, p_);
        if (at("<?"))
            instruction(Place::Prolog);
        else if (at("<!--"))
            comment();
        else if (at("<!DOCTYPE"))
            doctype();
        else if (at("<!"))
            fail(INVALID_TOKEN, p_ + 2);
        else
            return;
    }
}

// Data files need no document type, and refusing it keeps out entities:
// expansion bombs (a few kilobytes that grow to gigabytes) and references to
// outside files or servers.
void XmlParser::doctype() {
    p_ += 9;
    skip_space();
    name(true);
    skip_space();
    fail("A document type declaration (DOCTYPE) is not allowed in a data file", p_);
}

void XmlParser::content() {
    start_tag();
    while (!open_.empty()) {
        text();
        if (p_ == end_)
            fail(NO_ELEMENT, end_);
        token_ = p_;
        if (end_ - p_ < 2)
            fail(UNCLOSED_TOKEN, p_);
        switch (p_[1]) {
        case '/':
            end_tag();
            break;
        case '?':
            instruction(Place::Content);
            break;
        case '!':
            if (at("<!--"))
                comment();
            else if (at("<![CDATA["))
                cdata();
            else if (end_ - p_ < 9)
                fail(UNCLOSED_TOKEN, p_);
            else
                fail(INVALID_TOKEN, p_ + 2);
            break;
        default:
            start_tag();
        }
    }
}

void XmlParser::epilog() {
    for (;;) {
        skip_space();
        if (p_ == end_)
            return;
        token_ = p_;
        if (at("<!--"))
            comment();
        else if (at("<?"))
            instruction(Place::Epilog);
        else
            fail(JUNK_AFTER_ROOT, p_);
    }
}

void XmlParser::start_tag() {
    const Byte* const tag = p_;
    token_ = p_;
    finish_text();
    ++p_;
    std::size_t colon = std::string_view::npos;
    const std::string_view element_name = name(true, &colon);
    attributes_.clear();
    namespaced_ = colon != std::string_view::npos;
    for (;;) {
        const bool space = skip_space();
        need();
        if (*p_ == '>' || *p_ == '/') {
            const bool empty = *p_++ == '/';
            if (empty) {
                need();
                if (*p_ != '>')
                    fail(INVALID_TOKEN, p_);
                ++p_;
            }
            open(tag, element_name, colon);
            if (empty)
                close();
            return;
        }
        if (!space)
            fail(INVALID_TOKEN, p_);
        attribute(tag);
    }
}

// An attribute of the start tag at `tag`: its name, Eq and value.
void XmlParser::attribute(const Byte* tag) {
    const Byte* const at = p_;
    std::size_t colon = std::string_view::npos;
    const std::string_view attribute_name = name(true, &colon);
    skip_space();
    need();
    if (*p_ != '=')
        fail(INVALID_TOKEN, p_);
    ++p_;
    skip_space();
    need();
    if (*p_ != '"' && *p_ != '\'')
        fail(INVALID_TOKEN, p_);
    const XmlBytes value = attribute_value(tag);
    // Namespace declarations count too: they are attributes as written.
    if (attributes_.size() == std::size_t(MAX_XML_ATTRIBUTES))
        throw Fault{QStringLiteral("A tag with more than %1 attributes (line %2)")
                        .arg(MAX_XML_ATTRIBUTES)
                        .arg(line_at(tag)),
                    nullptr};
    for (const XmlTagAttribute& earlier : attributes_)
        if (earlier.name == attribute_name)
            fail(DUPLICATE_ATTRIBUTE, at);
    attributes_.push_back({attribute_name, colon, value});
    namespaced_ = namespaced_ || colon != std::string_view::npos || attribute_name == "xmlns";
}

// The value is normalised as it is read: each blank of a line break or tab
// is a space, and references are resolved.
XmlBytes XmlParser::attribute_value(const Byte* tag) {
    const Byte quote = *p_++;
    std::string& out = storage_->utf8;
    XmlBytes value{qsizetype(out.size()), 0};
    for (;;) {
        const Byte* const run = p_;
        while (p_ < end_ && (KINDS[*p_] & VALUE))
            ++p_;
        out.append(reinterpret_cast<const char*>(run), std::size_t(p_ - run));
        need();
        const Byte b = *p_;
        if (b == quote) {
            ++p_;
            value.size = qsizetype(out.size()) - value.at;
            return value;
        }
        if (b == '"' || b == '\'') {
            out += char(b);
            ++p_;
        } else if (b == '&') {
            reference(true, tag);
        } else if (b == '\t' || b == '\n') {
            out += ' ';
            ++p_;
        } else if (b == '\r') {
            out += ' ';
            if (++p_ < end_ && *p_ == '\n')
                ++p_;
        } else if (b >= 0x80) {
            const Byte* const c = p_;
            character();
            out.append(reinterpret_cast<const char*>(c), std::size_t(p_ - c));
        } else {
            fail(INVALID_TOKEN, p_);
        }
    }
}

void XmlParser::end_tag() {
    p_ += 2;
    const Byte* const name_at = p_;
    const std::string_view end_name = name(true);
    skip_space();
    need();
    if (*p_ != '>')
        fail(INVALID_TOKEN, p_);
    ++p_;
    const XmlElement& element = open_.back();
    if (std::string_view(storage_->utf8)
            .substr(std::size_t(element.name_.at), std::size_t(element.name_.size)) != end_name)
        fail(MISMATCHED_TAG, name_at);
    close();
}

void XmlParser::comment() {
    p_ += 4;
    for (;;) {
        while (p_ < end_ && (KINDS[*p_] & COMMENT))
            ++p_;
        need();
        if (*p_ == '-') {
            // "--" ends the comment, and must be followed by '>'.
            if (end_ - p_ >= 2 && p_[1] == '-') {
                if (end_ - p_ < 3)
                    fail(UNCLOSED_TOKEN, token_);
                if (p_[2] != '>')
                    fail(INVALID_TOKEN, p_ + 2);
                p_ += 3;
                return;
            }
            ++p_;
        } else if (*p_ >= 0x80) {
            character();
        } else {
            fail(INVALID_TOKEN, p_);
        }
    }
}

// A processing instruction, skipped; one whose target is "xml" in any case
// is an XML declaration out of place, or no name at all.
void XmlParser::instruction(Place place) {
    const Byte* const start = p_;
    p_ += 2;
    const std::string_view target = name(false);
    if (equal_ignoring_case(target, "xml")) {
        if (target != "xml")
            fail(INVALID_TOKEN, p_);
        fail(place == Place::Epilog ? JUNK_AFTER_ROOT : MISPLACED_DECLARATION, start);
    }
    need();
    if (*p_ == '?') {
        ++p_;
        need();
        if (*p_ != '>')
            fail(INVALID_TOKEN, p_);
        ++p_;
        return;
    }
    if (!is_space(*p_))
        fail(INVALID_TOKEN, p_);
    for (;;) {
        while (p_ < end_ && (KINDS[*p_] & INSTRUCTION))
            ++p_;
        need();
        if (*p_ == '?') {
            ++p_;
            need();
            if (*p_ == '>') {
                ++p_;
                return;
            }
        } else if (*p_ >= 0x80) {
            character();
        } else {
            fail(INVALID_TOKEN, p_);
        }
    }
}

void XmlParser::cdata() {
    p_ += 9;
    std::string& out = storage_->utf8;
    for (;;) {
        const Byte* const run = p_;
        // '<' and '&' stand for themselves here.
        while (p_ < end_ && ((KINDS[*p_] & TEXT) || *p_ == '<' || *p_ == '&'))
            ++p_;
        if (collecting_)
            out.append(reinterpret_cast<const char*>(run), std::size_t(p_ - run));
        need();
        if (*p_ == ']') {
            if (end_ - p_ >= 3 && p_[1] == ']' && p_[2] == '>') {
                p_ += 3;
                return;
            }
            if (collecting_)
                out += ']';
            ++p_;
        } else if (*p_ == '\r') {
            if (collecting_)
                out += '\n';
            if (++p_ < end_ && *p_ == '\n')
                ++p_;
        } else if (*p_ >= 0x80) {
            const Byte* const c = p_;
            character();
            if (collecting_)
                out.append(reinterpret_cast<const char*>(c), std::size_t(p_ - c));
        } else {
            fail(INVALID_TOKEN, p_);
        }
    }
}

// Character content up to the next markup or the end, kept while it is the
// innermost open element's before its first child. Line breaks are read as
// line feeds.
void XmlParser::text() {
    std::string& out = storage_->utf8;
    const bool keep = collecting_;
    for (;;) {
        const Byte* const run = p_;
        while (p_ < end_ && (KINDS[*p_] & TEXT))
            ++p_;
        if (keep)
            out.append(reinterpret_cast<const char*>(run), std::size_t(p_ - run));
        if (p_ == end_ || *p_ == '<')
            return;
        const Byte b = *p_;
        if (b == '&') {
            token_ = p_;
            reference(keep, p_);
        } else if (b == '\r') {
            if (keep)
                out += '\n';
            if (++p_ < end_ && *p_ == '\n')
                ++p_;
        } else if (b == ']') {
            if (end_ - p_ >= 3 && p_[1] == ']' && p_[2] == '>')
                fail(INVALID_TOKEN, p_ + 2);
            if (keep)
                out += ']';
            ++p_;
        } else if (b >= 0x80) {
            const Byte* const c = p_;
            character();
            if (keep)
                out.append(reinterpret_cast<const char*>(c), std::size_t(p_ - c));
        } else {
            fail(INVALID_TOKEN, p_);
        }
    }
}

// A character or entity reference at '&'. An entity other than the five
// predefined ones is undefined: the place of that fault is `undefined_at`.
void XmlParser::reference(bool keep, const Byte* undefined_at) {
    const Byte* const amp = p_;
    ++p_;
    need();
    std::string& out = storage_->utf8;
    if (*p_ == '#') {
        const char32_t c = character_reference(amp);
        if (keep)
            append_utf8(out, c);
        return;
    }
    const std::string_view entity = name(false);
    need();
    if (*p_ != ';')
        fail(INVALID_TOKEN, p_);
    ++p_;
    static constexpr std::pair<std::string_view, char> PREDEFINED[] = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
    for (const auto& [known, c] : PREDEFINED)
        if (entity == known) {
            if (keep)
                out += c;
            return;
        }
    fail(UNDEFINED_ENTITY, undefined_at);
}

// The character that the reference at `amp` names, "&#" and its decimal
// digits or "&#x" and its hexadecimal ones; the current byte is the '#'.
char32_t XmlParser::character_reference(const Byte* amp) {
    ++p_;
    need();
    const bool hex = *p_ == 'x';
    if (hex)
        ++p_;
    char32_t value = 0;
    const Byte* const digits = p_;
    for (;; ++p_) {
        need();
        const Byte b = *p_;
        int digit = -1;
        if (b >= '0' && b <= '9')
            digit = b - '0';
        else if (hex && (b | 0x20) >= 'a' && (b | 0x20) <= 'f')
            digit = (b | 0x20) - 'a' + 10;
        if (digit < 0)
            break;
        // Past U+10FFFF the value stays there: it names no character.
        value = std::min<char32_t>(value * (hex ? 16 : 10) + char32_t(digit), 0x110000);
    }
    if (p_ == digits || *p_ != ';')
        fail(INVALID_TOKEN, p_);
    ++p_;
    if (!is_referable_char(value))
        fail(BAD_CHARACTER_REFERENCE, amp);
    return value;
}

// A name at the current byte; `qualified`, it may hold one colon between a
// prefix and a local name, whose place it gives in `colon`.
std::string_view XmlParser::name(bool qualified, std::size_t* colon) {
    const Byte* const start = p_;
    if (!name_start())
        fail(INVALID_TOKEN, p_);
    bool had_colon = false;
    while (p_ < end_) {
        const Byte b = *p_;
        if (KINDS[b] & NAME) {
            ++p_;
        } else if (b == ':') {
            if (!qualified || had_colon)
                break;
            had_colon = true;
            if (colon)
                *colon = std::size_t(p_ - start);
            ++p_;
            need();
            if (!name_start())
                fail(INVALID_TOKEN, p_);
        } else if (b >= 0x80) {
            const Utf8Char c = decode_utf8(p_, end_);
            if (c.bytes == 0 || ascii_only_)
                fail_encoding(p_);
            if (!is_name_char(c.code))
                break;
            p_ += c.bytes;
        } else {
            break;
        }
    }
    if (qualified && had_colon && p_ < end_ && *p_ == ':')
        fail(INVALID_TOKEN, p_);
    return {reinterpret_cast<const char*>(start), std::size_t(p_ - start)};
}

bool XmlParser::name_start() {
    need();
    const Byte b = *p_;
    if (KINDS[b] & NAME_START) {
        ++p_;
        return true;
    }
    if (b < 0x80)
        return false;
    const Utf8Char c = decode_utf8(p_, end_);
    if (c.bytes == 0 || ascii_only_)
        fail_encoding(p_);
    if (!is_name_start_char(c.code))
        return false;
    p_ += c.bytes;
    return true;
}

// The character past ASCII at the current byte, passed over.
char32_t XmlParser::character() {
    const Utf8Char c = decode_utf8(p_, end_);
    if (c.bytes == 0 || ascii_only_)
        fail_encoding(p_);
    if (!is_xml_char(c.code))
        fail(INVALID_TOKEN, p_);
    p_ += c.bytes;
    return c.code;
}

void XmlParser::open(const Byte* tag, std::string_view element_name, std::size_t colon) {
    if (namespaced_) {
        if (const char* fault = namespaces_.declare(attributes_, storage_->utf8, open_.size() + 1))
            fail(fault, tag);
        if (const char* fault = namespaces_.resolve(element_name, colon, attributes_))
            fail(fault, tag);
    }
    if (open_.size() >= std::size_t(MAX_XML_DEPTH))
        throw Fault{QStringLiteral("Elements nested deeper than %1 levels").arg(MAX_XML_DEPTH),
                    tag};
    if (count_++ >= MAX_XML_ELEMENTS)
        throw Fault{QStringLiteral("More than %1 elements").arg(MAX_XML_ELEMENTS), tag};
    XmlElement element;
    element.storage_ = storage_.get();
    element.name_ = kept(element_name);
    element.line_ = line_at(tag);
    element.attributes_at_ = std::uint32_t(storage_->attributes.size());
    for (const XmlTagAttribute& attribute : attributes_) {
        const std::string_view prefix = attribute.name.substr(
            0, attribute.colon == std::string_view::npos ? 0 : attribute.colon);
        if (attribute.name == "xmlns" || prefix == "xmlns")
            continue;
        const XmlBytes attribute_name = kept(attribute.name);
        storage_->attributes.push_back({attribute_name, attribute.value});
    }
    element.attribute_count_ = std::uint32_t(storage_->attributes.size()) - element.attributes_at_;
    // The text comes next in the storage, and nothing else until the first
    // child.
    element.text_.at = qsizetype(storage_->utf8.size());
    open_.push_back(element);
    collecting_ = true;
    if (children_.size() < open_.size())
        children_.resize(open_.size());
}

void XmlParser::close() {
    finish_text();
    XmlElement done = open_.back();
    open_.pop_back();
    namespaces_.leave(open_.size());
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

// Ends the text of the innermost open element, at its first child or its
// end.
void XmlParser::finish_text() {
    if (!collecting_)
        return;
    XmlElement& element = open_.back();
    element.text_.size = qsizetype(storage_->utf8.size()) - element.text_.at;
    collecting_ = false;
}

XmlBytes XmlParser::kept(std::string_view utf8) {
    const XmlBytes bytes{qsizetype(storage_->utf8.size()), qsizetype(utf8.size())};
    storage_->utf8.append(utf8);
    return bytes;
}

// The line of the byte `at`, which is past the bytes of the line last
// asked for.
qint64 XmlParser::line_at(const Byte* at) {
    line_ += line_feeds(line_counted_to_, at);
    if (carriage_returns_)
        for (const Byte* b = line_counted_to_; b < at; ++b)
            if (*b == '\r' && (b + 1 == end_ || b[1] != '\n'))
                ++line_;
    line_counted_to_ = at;
    return line_;
}

// The fault's message with its line and column, the column in characters.
QString XmlParser::placed(const Fault& fault) const {
    if (!fault.at)
        return fault.message;
    qint64 line = 1;
    qint64 column = 0;
    for (const Byte* b = begin_; b < fault.at; ++b) {
        if (*b == '\n' || *b == '\r') {
            ++line;
            column = 0;
            if (*b == '\r' && b + 1 < fault.at && b[1] == '\n')
                ++b;
        } else if ((*b & 0xC0) != 0x80) {
            ++column;
        }
    }
    return positioned(fault.message, line, column);
}

XmlParse parse_utf8_document(std::string_view bytes, DeclaredEncoding declared) {
    return XmlParser(bytes, declared).run();
}

} // namespace panuvo
