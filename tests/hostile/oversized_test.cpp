// Files too large, too deep or not text at all.
#include "hostile_fixture.h"

#include "data/data_file.h"
#include "data/xml_tree.h"
#include "support/qt_printers.h"

#include <QFile>

using namespace panuvo;
using panuvo::testing::HostileFiles;

namespace {

// A well-formed catalogue of `bytes` bytes, most of them one comment, written
// in pieces so that the test itself never holds it in memory.
void write_large_catalogue(const QString& path, qint64 bytes) {
    QFile out(path);
    // A failed assertion here leaves only this helper; the calling test goes on.
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const QByteArray head = "<c><ingredient name=\"Bloem\"/><!--";
    const QByteArray tail = "--></c>";
    const QByteArray filler(1 << 20, 'x');
    out.write(head);
    // The last piece is cut to what is left. For 4194304 bytes, head and tail take 33 + 7, so
    // 4194264 remain: three full pieces of 1048576 and one of 1048536.
    for (qint64 left = bytes - head.size() - tail.size(); left > 0; left -= filler.size())
        out.write(filler.constData(), std::min<qint64>(left, filler.size()));
    out.write(tail);
    ASSERT_EQ(out.size(), bytes);
}

} // namespace

TEST_F(HostileFiles, HundredMegabyteFileIsRefusedBeforeItIsRead) {
    write_large_catalogue(dir.file("Panuvo1.xml"), 100 * 1024 * 1024);
    const StartupFailure f = refused("Panuvo1.xml");
    EXPECT_TRUE(f.description.startsWith("File too large")) << f.description.toStdString();
    EXPECT_TRUE(f.description.contains(dir.file("Panuvo1.xml"))) << f.description.toStdString();
}

TEST_F(HostileFiles, FileOfTheSizeLimitIsReadAndOneByteMoreIsRefused) {
    write_large_catalogue(dir.file("Panuvo1.xml"), MAX_DATA_FILE_BYTES);
    const Result<ReferenceData, StartupFailure> read = load_reference_data(dir.path());
    ASSERT_TRUE(read.ok()) << read.error().toStdString();
    EXPECT_EQ(read.value().INGREDIENTS[index_of(Lang::NL)], QStringList{"Bloem"});
    // The file is written anew with one more filler byte, which gives the 4194305 in the expected
    // message.
    write_large_catalogue(dir.file("Panuvo1.xml"), MAX_DATA_FILE_BYTES + 1);
    EXPECT_EQ(refused("Panuvo1.xml").description,
              "File too large (4194305 bytes, at most 4194304): " + dir.file("Panuvo1.xml"));
}

TEST_F(HostileFiles, HundredThousandNestedElementsAreRefused) {
    const int depth = 100000;
    dir.write("Panuvo2.xml",
              QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth));
    const StartupFailure f = refused("Panuvo2.xml");
    EXPECT_TRUE(f.description.startsWith("Parse error: Elements nested deeper than 64 levels"))
        << f.description.toStdString();
    EXPECT_TRUE(f.description.contains("line 1")) << f.description.toStdString();
}

TEST(NestingLimit, ReadsSixtyFourLevelsAndRefusesOneMore) {
    const struct {
        const char* name;
        int depth;
        bool reads;
    } cases[] = {
        {"at the limit", 64, true},
        {"one deeper", 65, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray xml = "<c>\n" + QByteArray("<a>").repeated(c.depth - 1) +
                               QByteArray("</a>").repeated(c.depth - 1) + "</c>";
        Result<XmlDocument> root = parse_xml_document(xml);
        ASSERT_EQ(root.ok(), c.reads) << (root.ok() ? "" : root.error().toStdString());
        if (!c.reads) {
            EXPECT_TRUE(root.error().startsWith("Elements nested deeper than 64 levels"))
                << root.error().toStdString();
            EXPECT_TRUE(root.error().contains("line 2")) << root.error().toStdString();
        }
    }
}

TEST_F(HostileFiles, HundredFiftyThousandElementsAreRefused) {
    // 3.3 MB, under the size limit, that would take about 3 kB per entry.
    dir.write("Panuvo1.xml",
              "<c>" + QByteArray("<ingredient name=\"x\"/>").repeated(150000) + "</c>");
    const StartupFailure f = refused("Panuvo1.xml");
    EXPECT_TRUE(f.description.startsWith("Parse error: More than 100000 elements"))
        << f.description.toStdString();
}

TEST_F(HostileFiles, InvalidUtf8IsRefusedWherever) {
    // Each sequence breaks one rule of UTF-8. C0 AF would give 2F, a slash that fits in one byte;
    // ED A0 80 would give U+D800, and F4 90 80 80 would give U+110000. E2 announces three bytes,
    // but the markup or blank after the second one cuts it short.
    const struct {
        const char* name;
        QByteArray bytes;
    } sequences[] = {
        {"bad continuation", "Bl\xC3\x28m"},        {"lone continuation byte", "Bl\x80m"},
        {"overlong slash", "Bl\xC0\xAFm"},          {"UTF-16 surrogate", "Bl\xED\xA0\x80m"},
        {"beyond U+10FFFF", "Bl\xF4\x90\x80\x80m"}, {"byte FF", "Bl\xFFm"},
        {"truncated sequence", "Bl\xE2\x82"},
    };
    for (const auto& s : sequences) {
        // The same bytes go into an attribute value, into element text under a declared encoding,
        // and into a comment, whose text is no data but must be valid all the same.
        for (const QByteArray& xml :
             {"<c><ingredient name=\"" + s.bytes + "\"/></c>",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><c><ingredient name=\"Bloem\">"
              "<translations><translation lang=\"FR\">" +
                  s.bytes + "</translation></translations></ingredient></c>",
              "<c><!-- " + s.bytes + " --></c>"}) {
            // The inner brackets join the text to a std::string first; without them two char
            // pointers would be added, which doesn't compile.
            SCOPED_TRACE(s.name + (": " + xml.toStdString()));
            dir.write("Panuvo1.xml", xml);
            const StartupFailure f = refused("Panuvo1.xml");
            EXPECT_TRUE(f.description.startsWith("Parse error: not well-formed (invalid token)"))
                << f.description.toStdString();
        }
    }
}
