// Namespaces that make the parser write long namespace names into many
// names: each prefixed attribute is checked with its namespace name written
// out in full.
#include "hostile_fixture.h"

#include "data/data_file.h"
#include "data/xml_tree.h"
#include "support/qt_printers.h"

using namespace panuvo;
using panuvo::testing::HostileFiles;

namespace {

const QString NAMESPACED_REFUSED =
    QStringLiteral("Names in namespaces that would take more than 1048576 bytes with their "
                   "namespace names ");

} // namespace

// 99 prefixes bound to namespace names of 1,000 characters, and elements of
// 99 prefixed attributes each, up to 4 MB: 460,000 attributes, 460 MB of
// namespace names to write out.
TEST_F(HostileFiles, NamespaceFloodIsRefused) {
    QByteArray declarations;
    QByteArray attributes;
    for (int i = 0; i < 99; ++i) {
        const QByteArray prefix = "p" + QByteArray::number(i);
        declarations += " xmlns:" + prefix + "='urn:" + QByteArray(990, 'n') +
                        QByteArray::number(i).rightJustified(4, '0') + "'";
        attributes += " " + prefix + ":a=''";
    }
    QByteArray xml = "<c" + declarations + ">\n";
    const QByteArray element = "<ingredient" + attributes + "/>\n";
    while (xml.size() + element.size() + 4 < MAX_DATA_FILE_BYTES)
        xml += element;
    dir.write("Panuvo1.xml", xml + "</c>");
    const StartupFailure f = refused("Panuvo1.xml");
    EXPECT_EQ(f.description, "Parse error: " + NAMESPACED_REFUSED + "(line 12, column 0)");
}

// The root in a default namespace of 1,024 bytes, with 1,023 children in it:
// 1 MiB of namespace names. A prefixed attribute whose namespace name has
// one byte takes one more.
TEST(NamespaceLimit, ReadsNamesOfAMebibyteOfNamespaceNamesAndRefusesOneByteMore) {
    const QByteArray root = "<r xmlns='urn:" + QByteArray(1020, 'n') + "' xmlns:p='u'>\n";
    const QByteArray children = QByteArray("<e/>\n").repeated(1022);
    const Result<XmlDocument> at_limit = parse_xml_document(root + children + "<e a='1'/></r>");
    ASSERT_TRUE(at_limit.ok()) << at_limit.error().toStdString();
    EXPECT_EQ(at_limit.value().children().size(), 1023u);
    const Result<XmlDocument> over = parse_xml_document(root + children + "<e p:a='1'/></r>");
    ASSERT_FALSE(over.ok());
    EXPECT_EQ(over.error(), NAMESPACED_REFUSED + "(line 1024, column 0)");
}

// The namespace check reads the part of a refused document before its
// fault: a fault of namespaces there comes first.
TEST(NamespaceLimit, AFaultOfNamespacesBeforeTheRefusedTagComesFirst) {
    const QByteArray root = "<r xmlns='urn:" + QByteArray(1020, 'n') + "'>\n";
    const Result<XmlDocument> refused =
        parse_xml_document(root + "<q:e/>\n" + QByteArray("<e/>\n").repeated(1100) + "</r>");
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(), "unbound prefix (line 2, column 0)");
}

// The tag that goes past the limit is not handed to the namespace check,
// which would write out its names first: a 3 MB namespace name used by 98
// attributes would be 300 MB. Its own fault of namespaces (an unbound
// prefix) is therefore not the one reported.
TEST(NamespaceLimit, TheTagPastTheLimitIsNotChecked) {
    QByteArray tag = "<r xmlns:p='urn:" + QByteArray(3 * 1024 * 1024, 'n') + "'";
    for (int i = 0; i < 98; ++i)
        tag += " p:a" + QByteArray::number(i) + "=''";
    const Result<XmlDocument> refused = parse_xml_document(tag + " q:b=''/>");
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(), NAMESPACED_REFUSED + "(line 1, column 0)");
}
