#include "xml_fixture.h"

using namespace panuvo;
using panuvo::testing::parse_ok;

TEST(XmlTree, TextIsContentUpToTheFirstChildWithBlanksKept) {
    const XmlElement root = parse_ok("<r><t>  Bloem &amp; meel\n<x/>tail</t><w>   </w></r>");
    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_EQ(root.children[0].text, "  Bloem & meel\n");
    EXPECT_EQ(root.children[1].text, "   ");
}

TEST(XmlTree, AbsentAndEmptyAttributesDiffer) {
    const XmlElement root = parse_ok("<r a=\"\"/>");
    EXPECT_EQ(root.attribute("a"), QString());
    EXPECT_FALSE(root.attribute("b"));
}

TEST(XmlTree, MalformedDocumentsNameLineAndColumn) {
    for (const char* xml : {"", "not xml", "<r>\n<a></b></r>", "<r/><r/>"}) {
        Result<XmlElement> root = parse_xml_document(QByteArray(xml));
        ASSERT_FALSE(root.ok()) << xml;
        EXPECT_TRUE(root.error().contains("line")) << root.error().toStdString();
        EXPECT_TRUE(root.error().contains("column")) << root.error().toStdString();
    }
}
