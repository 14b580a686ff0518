// Start tags with very many attributes: each one is a pair of strings to
// build, and a reader looks an attribute up by going through all of them.
#include "hostile_fixture.h"

#include "data/xml_tree.h"
#include "support/encoded.h"
#include "support/qt_printers.h"

using namespace panuvo;
using panuvo::testing::encoded;
using panuvo::testing::HostileFiles;

namespace {

// Gives distinct names, as a repeated attribute would make the XML ill-formed: a count of 2 yields
// " a0='' a1=''". The leading space lets the list follow a tag name directly.
QByteArray attributes(int count, const char* quote = "'") {
    QByteArray list;
    for (int i = 0; i < count; ++i)
        list += " a" + QByteArray::number(i) + "=" + quote + quote;
    return list;
}

// Prefixes are numbered for the same reason; each declaration is meant to count as one attribute.
QByteArray namespace_declarations(int count) {
    QByteArray list;
    for (int i = 0; i < count; ++i)
        list += " xmlns:p" + QByteArray::number(i) + "='urn:" + QByteArray::number(i) + "'";
    return list;
}

} // namespace

TEST_F(HostileFiles, TagWithOneHundredSixtyThousandAttributesIsRefused) {
    dir.write("Panuvo3.xml", "<t>\n<ingredient" + attributes(160000) + "/></t>");
    const StartupFailure f = refused("Panuvo3.xml");
    EXPECT_EQ(f.description, "Parse error: A tag with more than 100 attributes (line 2, column 0)");
}

TEST(AttributeLimit, CountsTheAttributesOfEachStartTag) {
    // These two follow the constant, but the literal 50, 51, 100 and 101 in the table and the
    // number in the message don't: a new limit means changing those too.
    const QByteArray full = attributes(MAX_XML_ATTRIBUTES);
    const QByteArray over = attributes(MAX_XML_ATTRIBUTES + 1);
    // A refusal is placed at the "<" of the tag: "<!-- x -->" is ten characters, hence column 10
    // for the tag after it. Namespace declarations count along with ordinary attributes, so 50 +
    // 50 passes and 50 + 51 is refused. In the row with quoted values the tag has just two
    // attributes, `v` and `w`; what looks like more is text inside them.
    const struct {
        const char* name;
        QByteArray xml;
        // The place of the tag refused, or nothing when the document reads.
        std::optional<FilePlace> refused;
    } cases[] = {
        {"at the limit", "<c" + full + "/>", std::nullopt},
        {"one over", "<c" + over + "/>", FilePlace{1, 0}},
        {"double quotes", "<c" + attributes(101, "\"") + ">x</c>", FilePlace{1, 0}},
        {"on the third line", "<c>\n<a/>\n<b" + over + "/></c>", FilePlace{3, 0}},
        {"'=' and '>' inside quoted values",
         "<c v='" + attributes(101, "\"") + " >' w=\">" + over + "\"/>", std::nullopt},
        {"in a comment", "<c><!-- <x" + over + "/> --></c>", std::nullopt},
        {"in CDATA", "<c><![CDATA[<x" + over + "/>]]></c>", std::nullopt},
        {"in a processing instruction", "<?p <x" + over + "/> ?><c/>", std::nullopt},
        {"after a comment", "<!-- x --><c" + over + "/>", FilePlace{1, 10}},
        {"namespace declarations at the limit",
         "<c" + attributes(50) + namespace_declarations(50) + "/>", std::nullopt},
        {"namespace declarations one over",
         "<c" + attributes(50) + namespace_declarations(51) + "/>", FilePlace{1, 0}},
        {"declarations of the parent not counted",
         "<c" + namespace_declarations(100) + ">\n<d" + full + "/></c>", std::nullopt},
        {"UTF-16 at the limit", encoded(QStringEncoder::Utf16LE, "<c" + full + "/>"), std::nullopt},
        {"UTF-16 one over", encoded(QStringEncoder::Utf16LE, "<c>\n<b" + over + "/></c>"),
         FilePlace{2, 0}},
        {"UTF-32 one over", encoded(QStringEncoder::Utf32BE, "<c>\n<b" + over + "/></c>"),
         FilePlace{2, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Result<XmlDocument> root = parse_xml_document(c.xml);
        if (c.refused) {
            // Fatal, so error() is read only from a failed result; it also ends the test, leaving
            // later rows unchecked.
            ASSERT_FALSE(root.ok());
            EXPECT_EQ(root.error(), QStringLiteral("A tag with more than 100 attributes ") +
                                        place_text(*c.refused));
        } else {
            EXPECT_TRUE(root.ok()) << root.error().toStdString();
        }
    }
}
