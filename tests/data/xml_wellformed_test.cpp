// What the XML reader refuses, with its message and the place of the fault.
#include "xml_fixture.h"

#include "support/encoded.h"

using namespace panuvo;
using panuvo::testing::encoded;
using panuvo::testing::expect_refused;

namespace {

// Puts raw bytes between encoded tags, since text run through an encoder could not be relied on to
// yield an invalid unit. The caller gives four bytes, lowest first. The closing tag is encoded
// without a byte-order mark, so the bad unit is the first fault, at column 4: the mark and <r>
// come before it.
QByteArray utf32_with(const QByteArray& code_unit) {
    return encoded(QStringEncoder::Utf32LE, "<r>") + code_unit +
           encoded(QStringEncoder::Utf32LE, "</r>", false);
}

// Does the same with a two-byte unit, lowest byte first. The bytes 00 D8 make D800, a high
// surrogate, which is then followed by "<" instead of its low half.
QByteArray utf16_with(const QByteArray& code_unit) {
    return encoded(QStringEncoder::Utf16LE, "<r>") + code_unit +
           encoded(QStringEncoder::Utf16LE, "</r>", false);
}

} // namespace

// Messages are compared whole, so a change in wording or in the way columns are counted shows up
// here.
TEST(XmlWellFormedness, RefusesEachFaultWithTheReadersMessageAndPlace) {
    // The place depends on when a fault is noticed. In <r a='1' a='2'/> the repeated name itself
    // is reported, at column 9. Two prefixes for one namespace are known to clash only once the
    // tag's names are resolved, so the place is the tag's start, column 0. An undefined entity
    // likewise gets its own column in text, but that of the tag when it stands in an attribute.
    const struct {
        const char* name;
        // With the lowest byte first, 00 00 11 00 is 0x110000, one past the last code point, 00 00
        // 01 04 is 0x4010000, and 00 D8 00 00 is the surrogate D800. Arrays that hold NUL bytes
        // need their length given, or they would end at the first one.
        QByteArray xml;
        // An encoding fault is placed at the encoding's name: column 30 in plain bytes, and 31 in
        // UTF-16, where the byte-order mark takes a column. The DOCTYPE is refused at its closing
        // ">", column 11. In the US-ASCII case the declaration fills 41 columns and <r> three, so
        // the byte E9 stands at 44.
        const char* message;
    } cases[] = {
        {"empty file", "", "no element found (line 1, column 0)"},
        {"blanks only", "  \n ", "no element found (line 2, column 1)"},
        {"unclosed element", "<r><a>", "no element found (line 1, column 6)"},
        {"mismatched tags", "<r>\n<a></b></r>", "mismatched tag (line 2, column 5)"},
        {"text after the root", "<r/>x", "junk after document element (line 1, column 4)"},
        {"second root", "<r/>\n<r/>", "junk after document element (line 2, column 0)"},
        {"declaration after the root", "<r/><?xml version='1.0'?>",
         "junk after document element (line 1, column 4)"},
        {"attribute twice", "<r a='1' a='2'/>", "duplicate attribute (line 1, column 9)"},
        {"attribute twice through two prefixes",
         "<r xmlns:p='urn:x' xmlns:q='urn:x' p:a='1' q:a='2'/>",
         "duplicate attribute (line 1, column 0)"},
        {"undeclared prefix", "<r>\n<p:a/></r>", "unbound prefix (line 2, column 0)"},
        {"prefix undeclared", "<r xmlns:p=''/>", "must not undeclare prefix (line 1, column 0)"},
        {"undefined entity", "<r>\n  &nbsp;</r>", "undefined entity (line 2, column 2)"},
        {"undefined entity in an attribute", "<r a='&x;'/>", "undefined entity (line 1, column 0)"},
        {"bare ampersand", "<r>a & b</r>", "not well-formed (invalid token) (line 1, column 6)"},
        {"'<' in an attribute", "<r a='<'/>", "not well-formed (invalid token) (line 1, column 6)"},
        {"']]>' in text", "<r>]]></r>", "not well-formed (invalid token) (line 1, column 5)"},
        {"reference to NUL", "<r>&#0;</r>",
         "reference to invalid character number (line 1, column 3)"},
        {"control character", "<r>\x01</r>", "not well-formed (invalid token) (line 1, column 3)"},
        {"U+FFFE, well encoded but no character", "<r>\xEF\xBF\xBE</r>",
         "not well-formed (invalid token) (line 1, column 3)"},
        {"XML version 1.1", "<?xml version='1.1'?><r/>",
         "Unsupported XML version \"1.1\" (line 1, column 0)"},
        {"document type", "<!DOCTYPE r><r/>",
         "A document type declaration (DOCTYPE) is not allowed in a data file (line 1, column "
         "11)"},
        {"invalid UTF-8", "<r>\nBl\xFFm</r>", "not well-formed (invalid token) (line 2, column 2)"},
        {"Latin-1 that does not say so", "<r>Belgi\xEB</r>",
         "not well-formed (invalid token) (line 1, column 8)"},
        {"ISO-8859-1, a letter that begins no name",
         "<?xml version='1.0' encoding='ISO-8859-1'?><r \xD7='1'/>",
         "not well-formed (invalid token) (line 1, column 46)"},
        {"a byte past US-ASCII", "<?xml version='1.0' encoding='US-ASCII'?><r>\xE9</r>",
         "not well-formed (invalid token) (line 1, column 44)"},
        {"UTF-16 surrogate without its pair", utf16_with(QByteArray("\x00\xD8", 2)),
         "not well-formed (invalid token) (line 1, column 4)"},
        {"UTF-32 past U+10FFFF", utf32_with(QByteArray("\x00\x00\x11\x00", 4)),
         "not well-formed (invalid token) (line 1, column 4)"},
        {"UTF-32 far past U+10FFFF", utf32_with(QByteArray("\x00\x00\x01\x04", 4)),
         "not well-formed (invalid token) (line 1, column 4)"},
        {"UTF-32 surrogate", utf32_with(QByteArray("\x00\xD8\x00\x00", 4)),
         "not well-formed (invalid token) (line 1, column 4)"},
        {"UTF-32 cut short", encoded(QStringEncoder::Utf32LE, "<r/>\n") + "\x20",
         "not well-formed (invalid token) (line 2, column 0)"},
        {"unknown encoding", "<?xml version='1.0' encoding='x-unknown'?><r/>",
         "unknown encoding (line 1, column 30)"},
        {"UTF-16 that declares UTF-8",
         encoded(QStringEncoder::Utf16LE, "<?xml version='1.0' encoding='UTF-8'?><r/>"),
         "encoding specified in XML declaration is incorrect (line 1, column 31)"},
    };
    // expect_refused gives up on a document that is accepted, but returns to this loop, so the
    // remaining cases still run; the trace tells which one failed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expect_refused(c.xml, c.message);
    }
}

// The reserved prefixes and namespaces, and the scope of a declaration: the
// element that makes it and its descendants.
TEST(XmlWellFormedness, HoldsTheRulesOfNamespaces) {
    // Some cases pair with the test above. An empty xmlns='' is allowed, while xmlns:p='' is
    // refused there. The names p:a and q:a may stand together because their namespaces differ;
    // bound to the same one they are duplicates. A declaration on <a> ends with that element, so
    // its sibling <p:b/> is unbound. In a:b:c the second colon, at column 6, is the fault.
    const struct {
        const char* name;
        const char* xml;
        const char* message; // null when the document reads
    } cases[] = {
        {"xml bound to its own namespace",
         "<r xmlns:xml='http://www.w3.org/XML/1998/namespace' xml:lang='nl'/>", nullptr},
        {"xml bound elsewhere", "<r xmlns:xml='urn:x'/>",
         "reserved prefix (xml) must not be undeclared or bound to another namespace name (line "
         "1, column 0)"},
        {"xmlns declared", "<r xmlns:xmlns='urn:x'/>",
         "reserved prefix (xmlns) must not be declared or undeclared (line 1, column 0)"},
        {"another prefix for the xml namespace",
         "<r xmlns:p='http://www.w3.org/XML/1998/namespace'/>",
         "prefix must not be bound to one of the reserved namespace names (line 1, column 0)"},
        {"the default namespace as the xmlns one", "<r xmlns='http://www.w3.org/2000/xmlns/'/>",
         "prefix must not be bound to one of the reserved namespace names (line 1, column 0)"},
        {"the default namespace undeclared", "<r xmlns=''/>", nullptr},
        {"a prefix of the parent", "<r xmlns:p='urn:p'><p:a p:b='1'/></r>", nullptr},
        {"a prefix out of its scope", "<r><a xmlns:p='urn:p'/>\n<p:b/></r>",
         "unbound prefix (line 2, column 0)"},
        {"an attribute of an undeclared prefix", "<r p:a='1'/>",
         "unbound prefix (line 1, column 0)"},
        {"one local name in two namespaces", "<r xmlns:p='urn:p' xmlns:q='urn:q' p:a='1' q:a='2'/>",
         nullptr},
        {"a name of two colons", "<r a:b:c='1'/>",
         "not well-formed (invalid token) (line 1, column 6)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The document is parsed here and not through expect_refused because some cases must be
        // accepted.
        const Result<XmlDocument> root = parse_xml_document(QByteArray(c.xml));
        // An accepted document stands as an empty string in the comparison, so it fails against
        // the expected message without error() being called on a success.
        if (c.message)
            EXPECT_EQ(root.ok() ? QString() : root.error(), QString::fromUtf8(c.message));
        else
            EXPECT_TRUE(root.ok()) << root.error().toStdString();
    }
}
