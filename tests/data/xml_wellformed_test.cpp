// What the XML reader refuses, with its message and the place of the fault.
#include "xml_fixture.h"

#include "support/encoded.h"

using namespace panuvo;
using panuvo::testing::encoded;

namespace {

QByteArray utf32_with(const QByteArray& code_unit) {
    return encoded(QStringEncoder::Utf32LE, "<r>") + code_unit +
           encoded(QStringEncoder::Utf32LE, "</r>", false);
}

QByteArray utf16_with(const QByteArray& code_unit) {
    return encoded(QStringEncoder::Utf16LE, "<r>") + code_unit +
           encoded(QStringEncoder::Utf16LE, "</r>", false);
}

} // namespace

TEST(XmlWellFormedness, RefusesEachFaultWithTheReadersMessageAndPlace) {
    const struct {
        const char* name;
        QByteArray xml;
        const char* message;
    } cases[] = {
        {"empty file", "", "No element found (line 1, column 0)"},
        {"blanks only", "  \n ", "No element found (line 2, column 1)"},
        {"unclosed element", "<r><a>", "No element found (line 1, column 6)"},
        {"mismatched tags", "<r>\n<a></b></r>", "Mismatched tag (line 2, column 5)"},
        {"text after the root", "<r/>x", "Junk after document element (line 1, column 4)"},
        {"second root", "<r/>\n<r/>", "Junk after document element (line 2, column 0)"},
        {"declaration after the root", "<r/><?xml version='1.0'?>",
         "Junk after document element (line 1, column 4)"},
        {"attribute twice", "<r a='1' a='2'/>", "Duplicate attribute (line 1, column 9)"},
        {"attribute twice through two prefixes",
         "<r xmlns:p='urn:x' xmlns:q='urn:x' p:a='1' q:a='2'/>",
         "Duplicate attribute (line 1, column 0)"},
        {"undeclared prefix", "<r>\n<p:a/></r>", "Unbound prefix (line 2, column 0)"},
        {"prefix undeclared", "<r xmlns:p=''/>", "Must not undeclare prefix (line 1, column 0)"},
        {"undefined entity", "<r>\n  &nbsp;</r>", "Undefined entity (line 2, column 2)"},
        {"undefined entity in an attribute", "<r a='&x;'/>", "Undefined entity (line 1, column 0)"},
        {"bare ampersand", "<r>a & b</r>", "Not well-formed (invalid token) (line 1, column 6)"},
        {"'<' in an attribute", "<r a='<'/>", "Not well-formed (invalid token) (line 1, column 6)"},
        {"']]>' in text", "<r>]]></r>", "Not well-formed (invalid token) (line 1, column 5)"},
        {"reference to NUL", "<r>&#0;</r>",
         "Reference to invalid character number (line 1, column 3)"},
        {"control character", "<r>\x01</r>", "Not well-formed (invalid token) (line 1, column 3)"},
        {"U+FFFE, well encoded but no character", "<r>\xEF\xBF\xBE</r>",
         "Not well-formed (invalid token) (line 1, column 3)"},
        {"XML version 1.1", "<?xml version='1.1'?><r/>",
         "Unsupported XML version \"1.1\" (line 1, column 0)"},
        {"document type", "<!DOCTYPE r><r/>",
         "A document type declaration (DOCTYPE) is not allowed in a data file (line 1, column "
         "11)"},
        {"invalid UTF-8", "<r>\nBl\xFFm</r>",
         "Encountered incorrectly encoded content (line 2, column 2)"},
        {"Latin-1 that does not say so", "<r>Belgi\xEB</r>",
         "Encountered incorrectly encoded content (line 1, column 8)"},
        {"ISO-8859-1, a letter that begins no name",
         "<?xml version='1.0' encoding='ISO-8859-1'?><r \xD7='1'/>",
         "Not well-formed (invalid token) (line 1, column 46)"},
        {"a byte past US-ASCII", "<?xml version='1.0' encoding='US-ASCII'?><r>\xE9</r>",
         "Encountered incorrectly encoded content (line 1, column 44)"},
        {"UTF-16 surrogate without its pair", utf16_with(QByteArray("\x00\xD8", 2)),
         "Encountered incorrectly encoded content (line 1, column 4)"},
        {"UTF-32 past U+10FFFF", utf32_with(QByteArray("\x00\x00\x11\x00", 4)),
         "Encountered incorrectly encoded content (line 1, column 4)"},
        {"UTF-32 far past U+10FFFF", utf32_with(QByteArray("\x00\x00\x01\x04", 4)),
         "Encountered incorrectly encoded content (line 1, column 4)"},
        {"UTF-32 surrogate", utf32_with(QByteArray("\x00\xD8\x00\x00", 4)),
         "Encountered incorrectly encoded content (line 1, column 4)"},
        {"UTF-32 cut short", encoded(QStringEncoder::Utf32LE, "<r/>\n") + "\x20",
         "Encountered incorrectly encoded content (line 2, column 0)"},
        {"unknown encoding", "<?xml version='1.0' encoding='x-unknown'?><r/>",
         "Unknown encoding (line 1, column 30)"},
        {"UTF-16 that declares UTF-8",
         encoded(QStringEncoder::Utf16LE, "<?xml version='1.0' encoding='UTF-8'?><r/>"),
         "Encoding specified in XML declaration is incorrect (line 1, column 31)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Result<XmlDocument> root = parse_xml_document(c.xml);
        ASSERT_FALSE(root.ok());
        EXPECT_EQ(root.error(), QString::fromUtf8(c.message));
    }
}
