/*
 * Checks the tree that parse_xml_document builds: names, attributes, text, children and the place
 * of each element. Most tests parse a short inline document, many through parse_ok, which records
 * a failure and returns an empty document when parsing fails. The places are compared with those
 * of a separate expat run over the same bytes, and with line numbers written by hand. Further
 * tests cover documents of several megabytes and the exact limits on depth and element count.
 */
#include "xml_fixture.h"

#include "support/encoded.h"

#include <expat.h>
#include <vector>

using namespace panuvo;
using panuvo::testing::parse_ok;

TEST(XmlTree, TextIsContentUpToTheFirstChildWithBlanksKept) {
    const XmlDocument root = parse_ok("<r><t>  Bloem &amp; meel\n<x/>tail</t><w>   </w></r>");
    ASSERT_EQ(root.children().size(), 2u);
    // The reference &amp; is resolved and the blanks and line feed are kept, but "tail" is dropped
    // because it follows the child <x/>.
    EXPECT_EQ(root.children()[0].text(), "  Bloem & meel\n");
    EXPECT_EQ(root.children()[1].text(), "   ");
}

TEST(XmlTree, AbsentAndEmptyAttributesDiffer) {
    const XmlDocument root = parse_ok("<r a=\"\"/>");
    // An empty value still counts as present, while a missing attribute tests false below; callers
    // can tell the two apart.
    EXPECT_EQ(root.attribute("a"), QString());
    EXPECT_FALSE(root.attribute("b"));
}

TEST(XmlTree, MalformedDocumentsNameLineAndColumn) {
    for (const char* xml : {"", "not xml", "<r>\n<a></b></r>", "<r/><r/>"}) {
        Result<XmlDocument> root = parse_xml_document(QByteArray(xml));
        ASSERT_FALSE(root.ok()) << xml;
        EXPECT_TRUE(root.error().contains("line")) << root.error().toStdString();
        EXPECT_TRUE(root.error().contains("column")) << root.error().toStdString();
    }
}

TEST(XmlTree, ResolvesOnlyPredefinedEntitiesAndCharacterReferencesAndKeepsCdata) {
    // &#65; is "A", &#x42; is 66 or "B", and &#233; is é. The text is joined from three pieces:
    // the resolved "<b>", the CDATA content, where &amp; stays as written, and the euro sign.
    const XmlDocument root = parse_ok("<r a='&lt;&amp;&gt;&quot;&apos;&#65;&#x42;&#233;'>"
                                      "&lt;b&gt;<![CDATA[<i>&amp;</i>]]>&#x20AC;</r>");
    EXPECT_EQ(root.attribute("a"), QString::fromUtf8("<&>\"'AB\u00e9"));
    EXPECT_EQ(root.text(), QString::fromUtf8("<b><i>&amp;</i>\u20ac"));
}

TEST(XmlTree, SkipsCommentsAndInstructionsInTextAndNormalisesLineEnds) {
    const XmlDocument root = parse_ok("<r a='x\r\ny\tz&#10;w'>a<!-- c -->b<?p x?>\r\nc\rd<e/></r>");
    // In a value, CR LF becomes one blank and so does the tab, but a line feed written as &#10;
    // stays a line feed.
    EXPECT_EQ(root.attribute("a"), "x y z\nw");
    // A comment and an instruction do not end the text as a child would; CR LF and a lone CR each
    // become one line feed.
    EXPECT_EQ(root.text(), "ab\nc\nd");
}

TEST(XmlTree, NamesAreAsWrittenAndNamespaceDeclarationsAreNoAttributes) {
    const XmlDocument root =
        parse_ok("<p:r xmlns:p='urn:p' xmlns='urn:d' p:a='1' b='2'><c xml:lang='nl'/></p:r>");
    EXPECT_EQ(root.name(), "p:r");
    // The comparison covers the order too: attributes come as written, with their prefixes and
    // without the two xmlns declarations.
    const QList<std::pair<QString, QString>> attributes{{"p:a", "1"}, {"b", "2"}};
    EXPECT_EQ(root.attributes(), attributes);
    ASSERT_EQ(root.children().size(), 1u);
    EXPECT_EQ(root.children()[0].name(), "c");
    EXPECT_EQ(root.children()[0].attribute("xml:lang"), "nl");
}

// Repeated names, values and attribute lists are shared between elements:
// each element must still get its own.
TEST(XmlTree, EveryElementKeepsItsOwnValuesAmongManyAlike) {
    QByteArray xml = "<r>";
    // There are 7 names and 1000 values, which repeat together only after 7000 elements. Names and
    // values thus recur often while no pair does: 8 gives t1 with v='8', 1008 gives t0 with v='8'.
    for (int i = 0; i < 3000; ++i)
        xml += "<t" + QByteArray::number(i % 7) + " v='" + QByteArray::number(i % 1000) + "'>" +
               QByteArray::number(i) + "</t" + QByteArray::number(i % 7) + ">";
    // Run together, the names and values of all three elements read "abc". Sharing that compared
    // them without their boundaries would mix them up.
    xml += "<u ab='c'/><u a='bc'/><u a='b' c=''/></r>";
    const XmlDocument root = parse_ok(xml.constData());
    ASSERT_EQ(root.children().size(), 3003u);
    for (int i = 0; i < 3000; ++i) {
        const XmlElement& t = root.children()[std::size_t(i)];
        ASSERT_EQ(t.name(), "t" + QString::number(i % 7)) << i;
        ASSERT_EQ(t.attribute("v"), QString::number(i % 1000)) << i;
        ASSERT_EQ(t.text(), QString::number(i)) << i;
    }
    const QList<std::pair<QString, QString>> split_one{{"ab", "c"}}, split_two{{"a", "bc"}},
        two{{"a", "b"}, {"c", ""}};
    EXPECT_EQ(root.children()[3000].attributes(), split_one);
    EXPECT_EQ(root.children()[3001].attributes(), split_two);
    EXPECT_EQ(root.children()[3002].attributes(), two);
}

namespace {

// The place of every start tag, in document order, as expat counts it.
std::vector<FilePlace> parser_places(const QByteArray& xml) {
    // Expat hands its callback a single pointer, so the parser, needed to ask for the position,
    // and the list travel together.
    struct Run {
        XML_Parser parser;
        std::vector<FilePlace> places;
    } run{XML_ParserCreate(nullptr), {}};
    XML_SetUserData(run.parser, &run);
    XML_SetStartElementHandler(run.parser, [](void* data, const XML_Char*, const XML_Char**) {
        Run& r = *static_cast<Run*>(data);
        // Inside this callback the current position is the start of the tag. Lines count from 1,
        // columns from 0.
        r.places.push_back({qint64(XML_GetCurrentLineNumber(r.parser)),
                            qint64(XML_GetCurrentColumnNumber(r.parser))});
    });
    // XML_TRUE marks the whole document as the last part. EXPECT rather than ASSERT lets the
    // parser be freed after a failure as well.
    EXPECT_EQ(XML_Parse(run.parser, xml.constData(), int(xml.size()), XML_TRUE), XML_STATUS_OK);
    XML_ParserFree(run.parser);
    return run.places;
}

// Adds the parent before its children, which is the order of the start tags and so matches
// parser_places index by index.
void gather_places(const XmlElement& element, std::vector<FilePlace>& places) {
    places.push_back(element.place());
    for (const XmlElement& child : element.children())
        gather_places(child, places);
}

} // namespace

// The reader counts places itself; they must be those that the parser gives
// in its messages.
TEST(XmlTree, AnElementsPlaceIsThatOfItsStartTagAsTheParserCountsIt) {
    using panuvo::testing::encoded;
    // Each repeat is 6 bytes but 5 characters, so <b/> stands at column 3 + 5 * 5000 = 25003,
    // though 30003 bytes precede it. Counting bytes would fail here.
    const QByteArray long_line = "<r>" + QByteArray("<a/>\xC3\xA9").repeated(5000) + "<b/></r>";
    const struct {
        const char* name;
        QByteArray xml;
        qint64 last_line;
    } cases[] = {
        {"line feeds, a tag over two lines", "<r>\n<a/>\n\n<b\nc='1'/></r>", 4},
        {"CR LF", "<r>\r\n<a/>\r\n\r\n<b\r\nc='1'/></r>", 4},
        {"CR alone", "<r>\r<a/>\r\r<b\rc='1'/></r>", 4},
        {"line breaks in text and a comment", "<r>x\n<a/><!--\n--><b c='1'/></r>", 3},
        {"line breaks in a value", "<r a='\n\r\n'>\n<a/>\n<b c='1'/></r>", 5},
        {"UTF-8 of two to four bytes", "<r>\xC3\xA9\n\xE2\x82\xAC<a/>\xF0\x9F\x8D\x9E<b/></r>", 2},
        {"byte-order mark", "\xEF\xBB\xBF<r>\n<a/>\xC3\xA9<b/></r>", 2},
        {"ISO-8859-1", "<?xml version='1.0' encoding='iso-8859-1'?>\n<r>\xE9\n<a/>\xE9\xE9<b/></r>",
         3},
        {"byte-order mark and ISO-8859-1",
         "\xEF\xBB\xBF<?xml version='1.0' encoding='ISO-8859-1'?><r>\n<a/>\xE9<b/></r>", 2},
        {"one long line", long_line, 1},
        {"UTF-16 with CR LF", encoded(QStringEncoder::Utf16BE, "<r>\r\n<a/>\r\n\r\n<b/></r>"), 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Result<XmlDocument> root = parse_xml_document(c.xml);
        ASSERT_TRUE(root.ok()) << root.error().toStdString();
        std::vector<FilePlace> places;
        gather_places(root.value(), places);
        const std::vector<FilePlace> expected = parser_places(c.xml);
        // The loop indexes both lists, so their sizes must agree first.
        ASSERT_EQ(places.size(), expected.size());
        for (std::size_t i = 0; i < places.size(); ++i) {
            EXPECT_EQ(places[i].line, expected[i].line) << i;
            EXPECT_EQ(places[i].column, expected[i].column) << i;
        }
        EXPECT_EQ(places.back().line, c.last_line);
    }
    // Expat does not read UTF-32 by itself, so parser_places cannot serve here and the lines are
    // written out.
    const Result<XmlDocument> utf32 =
        parse_xml_document(encoded(QStringEncoder::Utf32LE, "<r>\n<a/>\n\n<b/></r>"));
    ASSERT_TRUE(utf32.ok()) << utf32.error().toStdString();
    EXPECT_EQ(utf32.value().place().line, 1);
    EXPECT_EQ(utf32.value().children()[0].place().line, 2);
    EXPECT_EQ(utf32.value().children()[1].place().line, 4);
}

// The parser is handed a large document in parts: nothing may break where
// one part ends and the next begins.
TEST(XmlTree, ReadsTextAndMarkupAcrossAMegabyteWhole) {
    // The extra 7 bytes keep the text from ending on a whole megabyte.
    const QByteArray long_text(3 * 1024 * 1024 + 7, 'x');
    QByteArray xml = "<r>\n<t>" + long_text + "</t>\n";
    while (xml.size() < 5 * 1024 * 1024)
        xml += "<e name='Bloem (g)'>\n</e>";
    xml += "</r>";
    Result<XmlDocument> root = parse_xml_document(xml);
    ASSERT_TRUE(root.ok()) << root.error().toStdString();
    const std::span<const XmlElement> children = root.value().children();
    EXPECT_EQ(children.front().text(), QString::fromLatin1(long_text));
    for (std::size_t i = 1; i < children.size(); ++i)
        ASSERT_EQ(children[i].attribute("name"), "Bloem (g)") << i;
    EXPECT_EQ(children.back().place().line, qint64(children.size()) + 1);
}

TEST(XmlTree, LimitsHoldExactlyAtTheirBoundaries) {
    const auto nested = [](int depth) {
        return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
    };
    const auto flat = [](int elements) {
        // The root counts as an element too, hence one <i/> fewer.
        return "<c>" + QByteArray("<i/>").repeated(elements - 1) + "</c>";
    };
    EXPECT_TRUE(parse_xml_document(nested(MAX_XML_DEPTH)).ok());
    // The first tag too deep is the 65th, after 64 tags of 3 characters: column 192.
    EXPECT_EQ(parse_xml_document(nested(MAX_XML_DEPTH + 1)).error(),
              "Elements nested deeper than 64 levels (line 1, column 192)");
    EXPECT_TRUE(parse_xml_document(flat(MAX_XML_ELEMENTS)).ok());
    // The 100001st element follows <c> and 99999 tags of 4 characters: 3 + 399996 = 399999.
    EXPECT_EQ(parse_xml_document(flat(MAX_XML_ELEMENTS + 1)).error(),
              "More than 100000 elements (line 1, column 399999)");
}

// A U+FEFF at the start of a text or value is a character of the document,
// not a byte-order mark to drop.
TEST(XmlTree, KeepsAZeroWidthNoBreakSpaceThatBeginsATextOrValue) {
    // Only the first EF BB BF is a byte-order mark. The literal is split before "b" because b is a
    // hexadecimal digit and would be taken into the escape \xBF.
    const XmlDocument root = parse_ok("\xEF\xBB\xBF<r a='\xEF\xBB\xBF\xEF\xBB\xBFx'>"
                                      "\xEF\xBB\xBF"
                                      "b<c/></r>");
    const QChar mark(0xFEFF);
    EXPECT_EQ(root.attribute("a"), QString(2, mark) + u'x');
    EXPECT_EQ(root.text(), QString(mark) + u'b');
}
