// The encodings a data file may be written in: UTF-8 always, UTF-16 and
// UTF-32 told by their byte-order mark or first '<', and any encoding that
// the document declares and Qt knows.
#include "xml_fixture.h"

#include "support/encoded.h"

using namespace panuvo;
using panuvo::testing::encoded;
using panuvo::testing::expect_refused;

// The cases hold an é in the attribute and, save for a few, a letter or sign beyond ASCII in the
// text, so decoding is checked on both paths. Text ends at the first child, which is why <c/> adds
// nothing to it.
TEST(XmlEncodings, ReadsEveryEncodingADocumentMayBeIn) {
    // These are UTF-8 bytes: C3 A9 is 3 * 64 + 41 = 233, or U+00E9, and C3 AB is U+00EB.
    const QByteArray document = "<r a='\xC3\xA9'>Belgi\xC3\xAB\n<c/></r>";
    // The declaration must agree with the bytes, so this string is used only after it has been
    // converted to UTF-16 as a whole.
    const QByteArray declared_utf16 = "<?xml version='1.0' encoding='UTF-16'?>\n" + document;
    // U+1F35E takes the surrogate pair D83C DF5E in UTF-16. The euro sign is byte 80 in
    // windows-1252 but A4 in ISO-8859-15, so a mix-up of the single-byte encodings would show.
    // US-ASCII has no é, hence the character references.
    const struct {
        const char* name;
        QByteArray xml;
        const char* text;
    } cases[] = {
        {"UTF-8", document, "Belgi\xC3\xAB\n"},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + document, "Belgi\xC3\xAB\n"},
        {"UTF-8, declared", "<?xml version='1.0' encoding='utf-8'?>" + document, "Belgi\xC3\xAB\n"},
        {"UTF-16LE", encoded(QStringEncoder::Utf16LE, document), "Belgi\xC3\xAB\n"},
        {"UTF-16BE", encoded(QStringEncoder::Utf16BE, document), "Belgi\xC3\xAB\n"},
        {"UTF-16LE without a byte-order mark", encoded(QStringEncoder::Utf16LE, document, false),
         "Belgi\xC3\xAB\n"},
        {"UTF-16, declared", encoded(QStringEncoder::Utf16LE, declared_utf16), "Belgi\xC3\xAB\n"},
        {"UTF-16 past U+FFFF",
         encoded(QStringEncoder::Utf16BE, "<r a='\xC3\xA9'>\xF0\x9F\x8D\x9E</r>"),
         "\xF0\x9F\x8D\x9E"},
        {"UTF-32LE", encoded(QStringEncoder::Utf32LE, document), "Belgi\xC3\xAB\n"},
        {"UTF-32BE without a byte-order mark, declared",
         encoded(QStringEncoder::Utf32BE, "<?xml version='1.0' encoding='UTF-32'?>" + document,
                 false),
         "Belgi\xC3\xAB\n"},
        {"ISO-8859-1", "<?xml version='1.0' encoding='ISO-8859-1'?><r a='\xE9'>Belgi\xEB</r>",
         "Belgi\xC3\xAB"},
        {"latin1, another name of it",
         "<?xml version='1.0' encoding='latin1'?><r a='\xE9'>Belgi\xEB</r>", "Belgi\xC3\xAB"},
        {"windows-1252", "<?xml version='1.0' encoding='windows-1252'?><r a='\xE9'>\x80 5</r>",
         "\xE2\x82\xAC 5"},
        {"ISO-8859-15", "<?xml version='1.0' encoding='ISO-8859-15'?><r a='\xE9'>\xA4 5</r>",
         "\xE2\x82\xAC 5"},
        {"US-ASCII", "<?xml version='1.0' encoding='US-ASCII'?><r a='&#233;'>Belgi&#235;</r>",
         "Belgi\xC3\xAB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Result<XmlDocument> root = parse_xml_document(c.xml);
        // The checks below call value(), which needs a successful result; a refused case therefore
        // ends the test here.
        ASSERT_TRUE(root.ok()) << root.error().toStdString();
        EXPECT_EQ(root.value().name(), "r");
        EXPECT_EQ(root.value().attribute("a"), QString::fromUtf8("\xC3\xA9"));
        EXPECT_EQ(root.value().text(), QString::fromUtf8(c.text));
    }
}

TEST(XmlEncodings, DeclaredEncodingThatCannotDecodeTheBytesIsRefused) {
    // A byte-order mark in UTF-16 counts as one column: after the mark and <r> a bad unit stands
    // at column 4, after the mark and <r/> at column 5. In the Shift_JIS case 82 begins a two-byte
    // character whose second byte is absent. Byte strings that contain a NUL carry an explicit
    // length, and the closing tags are encoded without a mark, which would otherwise add a U+FEFF
    // in the middle.
    const struct {
        const char* name;
        QByteArray xml;
        const char* message;
    } cases[] = {
        {"Shift_JIS cut short", "<?xml version='1.0' encoding='Shift_JIS'?>\n<r>a\x82",
         "not well-formed (invalid token) (line 2, column 4)"},
        {"UTF-16 with half a code unit", encoded(QStringEncoder::Utf16LE, "<r/>\n") + "<",
         "not well-formed (invalid token) (line 2, column 0)"},
        {"UTF-16 high surrogate at the end",
         encoded(QStringEncoder::Utf16BE, "<r/>") + QByteArray("\xD8\x00", 2),
         "not well-formed (invalid token) (line 1, column 5)"},
        {"UTF-16 low surrogate alone",
         encoded(QStringEncoder::Utf16BE, "<r>") + QByteArray("\xDC\x00", 2) +
             encoded(QStringEncoder::Utf16BE, "</r>", false),
         "not well-formed (invalid token) (line 1, column 4)"},
        {"UTF-16 high surrogate before a letter",
         encoded(QStringEncoder::Utf16BE, "<r>") + QByteArray("\xD8\x00\x00x", 4) +
             encoded(QStringEncoder::Utf16BE, "</r>", false),
         "not well-formed (invalid token) (line 1, column 4)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expect_refused(c.xml, c.message);
    }
}

// The windows code pages leave a few of the bytes 0x80 to 0x9F undefined,
// which the decoder would pass through as the C1 control of that number.
TEST(XmlEncodings, ByteThatTheDeclaredCodePageLeavesUndefinedIsRefused) {
    const struct {
        const char* encoding;
        char byte;
    } cases[] = {
        {"windows-1252", '\x81'}, {"windows-1252", '\x8D'}, {"windows-1252", '\x8F'},
        {"windows-1252", '\x90'}, {"windows-1252", '\x9D'}, {"cp1252", '\x81'},
        {"windows-1250", '\x83'}, {"windows-1251", '\x98'}, {"windows-874", '\x81'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.encoding) + " " + std::to_string(quint8(c.byte)));
        const QByteArray xml = QByteArray("<?xml version='1.0' encoding='") + c.encoding +
                               "'?>\n<r a='x'>\x80 Belgi" + c.byte + "</r>";
        expect_refused(xml, "not well-formed (invalid token) (line 2, column 16)");
    }
    // The bytes around them are characters of the code page: the euro sign
    // and the Z with caron.
    const Result<XmlDocument> read =
        parse_xml_document("<?xml version='1.0' encoding='windows-1252'?><r>\x80\x8E</r>");
    ASSERT_TRUE(read.ok()) << read.error().toStdString();
    EXPECT_EQ(read.value().text(), QString::fromUtf8("\xE2\x82\xAC\xC5\xBD"));
}

// The ISO 8859 encodings give those bytes to the C1 controls, which XML
// allows, whether Qt names the encoding or only the document does.
TEST(XmlEncodings, TheIso8859EncodingsReadTheC1ControlsAsTheirOwn) {
    for (const char* encoding : {"ISO-8859-2", "latin9", "iso-8859-11"}) {
        const Result<XmlDocument> read = parse_xml_document(
            QByteArray("<?xml version='1.0' encoding='") + encoding + "'?><r>a\x81</r>");
        ASSERT_TRUE(read.ok()) << encoding << ": " << read.error().toStdString();
        EXPECT_EQ(read.value().text(), QString::fromUtf8("a\xC2\x81")) << encoding;
    }
}

// The mark is read before the declaration that names the encoding of the
// rest, as the parser that came before read it.
TEST(XmlEncodings, AUtf8ByteOrderMarkMayPrecedeALatin1Declaration) {
    const Result<XmlDocument> root = parse_xml_document(
        "\xEF\xBB\xBF<?xml version='1.0' encoding='ISO-8859-1'?>\n<r>Belgi\xEB &#1;</r>");
    ASSERT_FALSE(root.ok());
    EXPECT_EQ(root.error(), "reference to invalid character number (line 2, column 10)");
    // The same start without the bad reference shows that EB is also decoded as Latin-1, not
    // refused as broken UTF-8.
    const Result<XmlDocument> read = parse_xml_document(
        "\xEF\xBB\xBF<?xml version='1.0' encoding='ISO-8859-1'?><r>Belgi\xEB</r>");
    ASSERT_TRUE(read.ok()) << read.error().toStdString();
    EXPECT_EQ(read.value().text(), QString::fromUtf8("Belgi\xC3\xAB"));
}
