// Start tags with very many attributes: the XML reader's time grows with the
// square of their number, so they are counted before it runs.
#include "hostile_fixture.h"

#include "data/attribute_limit.h"
#include "data/xml_tree.h"

#include <QStringEncoder>

using namespace panuvo;
using panuvo::testing::HostileFiles;

namespace {

QByteArray attributes(int count, const char* quote = "'") {
    QByteArray list;
    for (int i = 0; i < count; ++i)
        list += " a" + QByteArray::number(i) + "=" + quote + quote;
    return list;
}

QByteArray utf16(const QByteArray& utf8) {
    QStringEncoder encode(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    return encode(QString::fromUtf8(utf8));
}

} // namespace

TEST_F(HostileFiles, TagWithEightyThousandAttributesIsRefusedBeforeParsing) {
    dir.write("Panuvo3.xml", "<t>\n<ingredient" + attributes(80000) + "/></t>");
    const StartupFailure f = refused("Panuvo3.xml");
    EXPECT_EQ(f.description, "Parse error: A tag with more than 100 attributes (line 2)");
}

TEST(AttributeLimit, CountsOnlyTheAttributesOfStartTags) {
    const QByteArray full = attributes(MAX_XML_ATTRIBUTES);
    const QByteArray over = attributes(MAX_XML_ATTRIBUTES + 1);
    const struct {
        const char* name;
        QByteArray xml;
        std::optional<qint64> line;
    } cases[] = {
        {"at the limit", "<c" + full + "/>", std::nullopt},
        {"one over", "<c" + over + "/>", 1},
        {"double quotes", "<c" + attributes(101, "\"") + ">x</c>", 1},
        {"on the third line", "<c>\n<a/>\n<b" + over + "/></c>", 3},
        {"'=' and '>' inside quoted values",
         "<c v='" + attributes(101, "\"") + " >' w=\">" + over + "\"/>", std::nullopt},
        {"in a comment", "<c><!-- <x" + over + "/> --></c>", std::nullopt},
        {"in CDATA", "<c><![CDATA[<x" + over + "/>]]></c>", std::nullopt},
        {"in a processing instruction", "<?p <x" + over + "/> ?><c/>", std::nullopt},
        {"after a comment", "<!-- x --><c" + over + "/>", 1},
        {"UTF-16 at the limit", utf16("<c" + full + "/>"), std::nullopt},
        {"UTF-16 one over", utf16("<c" + over + "/>"), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(overfull_tag_line(c.xml), c.line);
        Result<XmlElement> root = parse_xml_document(c.xml);
        EXPECT_EQ(root.ok(), !c.line) << (root.ok() ? "" : root.error().toStdString());
    }
}
