/*
 * Reads a document with expat in namespace mode and turns it into a tree of plain values. The
 * encoding is settled first, then a Reader makes one pass: a start tag pushes an entry on a stack,
 * text gathers in the innermost entry, and an end tag moves the finished element into its parent
 * or makes it the root. A handler that refuses the document sets a flag and stops the parser, and
 * the run then gives nothing. When expat does not know the declared encoding, the bytes are
 * converted to UTF-8 and a second Reader starts afresh.
 */
#include "expat_reference.h"

#include "data/xml_encoding.h"
#include "data/xml_tree.h"

#include <expat.h>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

namespace panuvo::fuzz {

namespace {

constexpr char NAME_PARTS = '\x01';

// UTF-8 as a string, a leading U+FEFF kept as the character it is.
QString string_of(std::string_view utf8) {
    QStringDecoder decode(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decode(QByteArrayView(utf8.data(), qsizetype(utf8.size())));
}

// "prefix:local" or "local" from expat's namespace name, local name and
// prefix.
QString written_name(std::string_view reported) {
    // A prefixed name comes in three parts: "urn:x\1item\1p" parts at 5, the rest "item\1p" parts
    // at 4, and the result is "p:item". A name in a default namespace has one separator and gives
    // its local name; a name in no namespace has none.
    const std::size_t local = reported.find(NAME_PARTS);
    if (local == std::string_view::npos)
        return string_of(reported);
    const std::string_view rest = reported.substr(local + 1);
    const std::size_t prefix = rest.find(NAME_PARTS);
    if (prefix == std::string_view::npos)
        return string_of(rest);
    return string_of(rest.substr(prefix + 1)) + u':' + string_of(rest.substr(0, prefix));
}

struct ParserFree {
    void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};

// Good for one document, since the stack, counts and flags are not reset. The parser keeps a
// pointer to this object, so it must not be moved once built.
class Reader {
public:
    explicit Reader(const char* encoding) : parser_(XML_ParserCreateNS(encoding, NAME_PARTS)) {
        XML_Parser parser = parser_.get();
        XML_SetUserData(parser, this);
        // Without this expat leaves the prefix out, and names could not be given as written.
        XML_SetReturnNSTriplet(parser, XML_TRUE);
        XML_SetElementHandler(parser, on_start, on_end);
        XML_SetCharacterDataHandler(parser, on_text);
        // In namespace mode expat keeps xmlns declarations out of the attribute array, so they are
        // counted here.
        XML_SetStartNamespaceDeclHandler(parser, on_namespace);
        XML_SetXmlDeclHandler(parser, on_declaration);
        XML_SetStartDoctypeDeclHandler(parser, on_doctype);
        XML_SetUnknownEncodingHandler(parser, on_unknown_encoding, this);
        XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
    }

    std::optional<ReferenceElement> run(const QByteArray& bytes) {
        // XML_Parse takes an int length, so larger documents are refused before the cast.
        if (bytes.size() > std::numeric_limits<int>::max() ||
            XML_Parse(parser_.get(), bytes.constData(), int(bytes.size()), XML_TRUE) !=
                XML_STATUS_OK ||
            stopped_)
            return std::nullopt;
        return root_;
    }

    QByteArray unknown_encoding;

private:
    struct Open {
        ReferenceElement element;
        bool has_child = false;
        // The text as expat hands it over, in pieces.
        std::string text;
    };

    // Called once for each element, at its first child or, without one, at its end.
    void keep_text() {
        Open& open = open_.back();
        open.element.text = string_of(open.text);
    }

    static Reader& of(void* self) { return *static_cast<Reader*>(self); }

    static void XMLCALL on_start(void* self, const XML_Char* name, const XML_Char** attributes) {
        Reader& reader = of(self);
        // Names and values alternate up to a null: with two attributes, entry 4 is null and the
        // count is 2.
        int count = 0;
        while (attributes[2 * count])
            ++count;
        // With 64 elements open, one more is refused. Expat reports a tag's namespace declarations
        // before its start, so the counter holds those of this tag and is zeroed for the next.
        if (reader.open_.size() >= std::size_t(MAX_XML_DEPTH) ||
            reader.count_++ >= MAX_XML_ELEMENTS ||
            count + std::exchange(reader.declarations_, 0) > MAX_XML_ATTRIBUTES)
            return reader.stop();
        if (!reader.open_.empty() && !reader.open_.back().has_child) {
            reader.keep_text();
            reader.open_.back().has_child = true;
        }
        ReferenceElement element;
        element.name = written_name(name);
        element.line = qint64(XML_GetCurrentLineNumber(reader.parser_.get()));
        for (const XML_Char** at = attributes; *at; at += 2)
            element.attributes.emplace_back(written_name(at[0]), string_of(at[1]));
        reader.open_.push_back({std::move(element), false, {}});
    }

    static void XMLCALL on_end(void* self, const XML_Char*) {
        Reader& reader = of(self);
        // An empty element refused at its start still gets an end event, though it was never
        // pushed; popping here would take its parent or an empty stack.
        if (reader.stopped_)
            return;
        if (!reader.open_.back().has_child)
            reader.keep_text();
        ReferenceElement done = std::move(reader.open_.back().element);
        reader.open_.pop_back();
        if (reader.open_.empty())
            reader.root_ = std::move(done);
        else
            reader.open_.back().element.children.push_back(std::move(done));
    }

    static void XMLCALL on_text(void* self, const XML_Char* text, int length) {
        Reader& reader = of(self);
        if (!reader.open_.empty() && !reader.open_.back().has_child)
            reader.open_.back().text.append(text, std::size_t(length));
    }

    static void XMLCALL on_namespace(void* self, const XML_Char*, const XML_Char*) {
        ++of(self).declarations_;
    }

    static void XMLCALL on_declaration(void* self, const XML_Char* version, const XML_Char*, int) {
        if (version && std::string_view(version) != "1.0")
            of(self).stop();
    }

    static void XMLCALL on_doctype(void* self, const XML_Char*, const XML_Char*, const XML_Char*,
                                   int) {
        of(self).stop();
    }

    static int XMLCALL on_unknown_encoding(void* self, const XML_Char* name, XML_Encoding*) {
        of(self).unknown_encoding = name;
        // The error status ends the parse; the name kept above lets the caller convert the bytes.
        return XML_STATUS_ERROR;
    }

    void stop() {
        stopped_ = true;
        XML_StopParser(parser_.get(), XML_FALSE);
    }

    std::unique_ptr<XML_ParserStruct, ParserFree> parser_;
    std::vector<Open> open_;
    std::optional<ReferenceElement> root_;
    qint64 count_ = 0;
    int declarations_ = 0;
    bool stopped_ = false;
};

// Naming UTF-8 overrides the document's own declaration, which still states the encoding it had
// before conversion.
std::optional<ReferenceElement> decoded(const Result<QByteArray>& utf8) {
    if (!utf8.ok())
        return std::nullopt;
    return Reader("UTF-8").run(utf8.value());
}

} // namespace

std::optional<ReferenceElement> expat_document(const QByteArray& bytes) {
    // Expat does not read UTF-32, so such a document is converted before the first parse.
    const std::optional<QStringConverter::Encoding> unicode = unicode_encoding(bytes);
    if (unicode == QStringConverter::Utf32LE || unicode == QStringConverter::Utf32BE)
        return decoded(utf32_to_utf8(bytes, *unicode));
    if (unicode && utf16_fault(bytes, *unicode))
        return std::nullopt;
    Reader reader(nullptr);
    std::optional<ReferenceElement> root = reader.run(bytes);
    if (!reader.unknown_encoding.isEmpty()) {
        QStringDecoder decoder(reader.unknown_encoding.constData(),
                               QStringConverter::Flag::Stateless);
        // With no usable decoder the result of the first run is returned, which is empty because
        // that parse failed.
        if (decoder.isValid())
            return decoded(transcoded_to_utf8(bytes, decoder));
    }
    return root;
}

} // namespace panuvo::fuzz
