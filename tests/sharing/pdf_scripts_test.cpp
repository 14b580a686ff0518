// Sheets with names in scripts that the standard fonts cannot show, read
// back by the tools a person would use: pdftotext for searching and
// copying, qpdf for the file's soundness.
#include "sharing/pdf_writer.h"
#include "sharing/to_unicode_maps.h"

#include "pdf_reader.h"
#include "support/process.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <QFile>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <map>

using namespace panuvo;
using panuvo::testing::find_tool;
using panuvo::testing::read_pdf;
using panuvo::testing::ReadDocument;
using panuvo::testing::run_process;
using panuvo::testing::ShownText;
using panuvo::testing::TempDir;

namespace {

// Only DejaVu installed, whatever else the machine has, so the fonts the
// sheet falls back to are known. Set before fontconfig first reads its
// configuration, which happens in the first test that needs a font. At the
// end fontconfig's configuration is released, as Qt's font database does in
// the program, so that the leak check sees only what was really lost.
class OnlyDejaVu : public ::testing::Environment {
public:
    void SetUp() override { qputenv("FONTCONFIG_FILE", FONTS_CONF); }
    void TearDown() override { FcFini(); }
};
const auto* const only_dejavu = ::testing::AddGlobalTestEnvironment(new OnlyDejaVu);

QByteArray file_contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray rendered(const QString& title, const SheetListing& listing) {
    QString error;
    const std::optional<QByteArray> pdf = render_pdf(lay_out_sheet(title, listing), &error);
    EXPECT_TRUE(pdf) << error.toStdString();
    return pdf.value_or(QByteArray());
}

// The tool by name; a test that needs it fails where it is missing.
QString tool(const QString& name) {
    const QString path = find_tool(name);
    EXPECT_FALSE(path.isEmpty()) << name.toStdString()
                                 << " is missing (scripts/install-deps --tests)";
    return path;
}

// The page's text as pdftotext gives it, one line per drawn line; its
// complaints about the file, such as a map it cannot read, in `messages`.
QStringList extracted_lines(const QString& pdf, QString& messages) {
    const TempDir dir;
    const QString text = dir.file("sheet.txt");
    const auto result = run_process(tool("pdftotext"), {"-enc", "UTF-8", pdf, text});
    EXPECT_TRUE(result.finished && result.exit_code == 0) << result.output.toStdString();
    messages = result.output;
    QString all = QString::fromUtf8(file_contents(text));
    all.remove(u'\f');
    return all.split(u'\n', Qt::SkipEmptyParts);
}

void expect_qpdf_check_clean(const QString& pdf) {
    const auto result = run_process(tool("qpdf"), {"--check", pdf});
    EXPECT_TRUE(result.finished && result.exit_code == 0) << result.output.toStdString();
    EXPECT_TRUE(result.output.contains("No syntax or stream encoding errors"))
        << result.output.toStdString();
    EXPECT_FALSE(result.output.contains("WARNING")) << result.output.toStdString();
}

struct ScriptCase {
    const char* name;
    QString title;
    QStringList lines;
    QString total;
};

const ScriptCase SCRIPT_CASES[] = {
    {"polish",
     "Chleb żytni",
     {"Mąka pszenna: 500.0", "Miód Łąka (g): 20.0"},
     "Łączna waga : 520.0 g"},
    {"czech",
     "Žitný chléb",
     {"Žitná mouka: 250.0", "Čerstvé droždí (g): 21.0"},
     "Celková hmotnost : 271.0 g"},
    {"greek", "Ψωμί", {"Αλεύρι: 300.0", "Μέλι (g): 15.0"}, "Συνολικό βάρος : 315.0 g"},
    {"russian",
     "Ржаной хлеб",
     {"Мука пшеничная: 400.0", "Сметана (g): 100.0"},
     "Общий вес : 500.0 g"},
};

class SheetScripts : public ::testing::TestWithParam<ScriptCase> {
protected:
    TempDir dir;
};

TEST_P(SheetScripts, NamesComeBackAsWrittenFromASoundFile) {
    const ScriptCase& c = GetParam();
    const QString path = dir.file("sheet.pdf");
    ASSERT_EQ(save_sheet_pdf(path, c.title, {c.lines, c.total}), std::nullopt);

    QString messages;
    EXPECT_EQ(extracted_lines(path, messages),
              QStringList{c.title} + c.lines + QStringList{c.total});
    EXPECT_EQ(messages, "");
    expect_qpdf_check_clean(path);
    EXPECT_EQ(unshown_characters(c.title, {c.lines, c.total}), "");
}

// The standard fonts as before, the others embedded: DejaVu Sans, and its
// bold face for the title and the total line.
TEST_P(SheetScripts, DrawsWhatHelveticaLacksInEmbeddedDejaVu) {
    const ScriptCase& c = GetParam();
    const ReadDocument document = read_pdf(rendered(c.title, {c.lines, c.total}));
    ASSERT_EQ(document.pages.size(), 1u);
    EXPECT_TRUE(document.warnings.empty()) << document.warnings.front();
    const auto& texts = document.pages[0].texts;
    bool fallback_seen = false;
    for (const ShownText& text : texts) {
        // The title stands on the first baseline, the total line on the last.
        const bool bold = text.y == texts.front().y || text.y == texts.back().y;
        if (text.encoding == "WinAnsiEncoding") {
            EXPECT_FALSE(text.embedded) << text.base_font;
            EXPECT_TRUE(text.base_font == "Helvetica" || text.base_font == "Helvetica-Bold");
            continue;
        }
        fallback_seen = true;
        EXPECT_EQ(text.encoding, "Identity-H");
        EXPECT_TRUE(text.embedded) << text.base_font;
        const std::string face = bold ? "DejaVuSans-Bold,Bold" : "DejaVuSans,Book";
        EXPECT_TRUE(text.base_font.ends_with("+" + face)) << text.base_font;
    }
    EXPECT_TRUE(fallback_seen);
}

INSTANTIATE_TEST_SUITE_P(Cases, SheetScripts, ::testing::ValuesIn(SCRIPT_CASES),
                         [](const auto& info) { return info.param.name; });

} // namespace

namespace {

// The sheet of the WinAnsi test as the writer made it before any other
// font could be drawn: Latin-1 accents, the ligatures, the euro and the
// quotes, on two pages.
SheetListing plain_listing() {
    SheetListing listing;
    listing.lines = {"Crème (g): 50.0", "œuf: 2.0", "Prix € — ½ „x“ Š™", "Farine T55: 500.0"};
    for (int i = 1; i <= 36; ++i)
        listing.lines.append(QStringLiteral("Row %1: 1.0").arg(i));
    listing.total_line = "Poids total : 552.0 g";
    return listing;
}

TEST(PlainSheet, IsTheSameFileByteForByte) {
    const QByteArray before = file_contents(PLAIN_SHEET_PDF);
    ASSERT_FALSE(before.isEmpty());
    EXPECT_EQ(rendered("Pâte brisée", plain_listing()), before);
}

struct UnshownCase {
    const char* name;
    QString line;
    QString drawn; // as pdftotext reads the line back
    QString unshown;
};

// U+E000 is a private-use character that no DejaVu face has; DejaVu has
// U+1F600, but beyond U+FFFF, where libharu's Unicode fonts have no code.
const UnshownCase UNSHOWN_CASES[] = {
    {"private_use", QString::fromUtf8("Zucker \uE000: 5.0"),
     QString::fromUtf8("Zucker \uFFFD: 5.0"), QString::fromUtf8("\uE000")},
    {"beyond_the_bmp", QString::fromUtf8("Ma\U0001F600ka: 5.0"),
     QString::fromUtf8("Ma\uFFFDka: 5.0"), QString::fromUtf8("\U0001F600")},
    {"twice_named_once", QString::fromUtf8("\uE000\uE000 ł: 1.0"),
     QString::fromUtf8("\uFFFD\uFFFD ł: 1.0"), QString::fromUtf8("\uE000")},
};

class UnshownCharacters : public ::testing::TestWithParam<UnshownCase> {
protected:
    TempDir dir;
};

TEST_P(UnshownCharacters, AreDrawnAsTheReplacementAndNamed) {
    const UnshownCase& c = GetParam();
    const SheetListing listing{{c.line}, "Total weight : 5.0 g"};
    const QString path = dir.file("sheet.pdf");
    ASSERT_EQ(save_sheet_pdf(path, "Brood", listing), std::nullopt);
    QString messages;
    EXPECT_EQ(extracted_lines(path, messages),
              (QStringList{"Brood", c.drawn, "Total weight : 5.0 g"}));
    EXPECT_EQ(messages, "");
    expect_qpdf_check_clean(path);
    EXPECT_EQ(unshown_characters("Brood", listing), c.unshown);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnshownCharacters, ::testing::ValuesIn(UNSHOWN_CASES),
                         [](const auto& info) { return info.param.name; });

// Each run starts where the one before it ends, so the viewer places it by
// the widths of its own font: one text object at the line's start, the
// following strings with no position of their own.
TEST(MixedLine, IsOneTextObjectOfRunsInTurn) {
    const ReadDocument document =
        read_pdf(rendered("Brood", {{"Mąka pszenna: 500.0"}, "Total weight : 500.0 g"}));
    ASSERT_EQ(document.pages.size(), 1u);
    EXPECT_TRUE(document.pages[0].unsupported.empty());
    const auto& texts = document.pages[0].texts;
    ASSERT_EQ(texts.size(), 5u);
    struct Run {
        std::string bytes;
        bool embedded;
        bool follows;
    };
    const Run expected[] = {
        {"M", false, false}, {"\x01\x05", true, true}, {"ka pszenna: 500.0", false, true}};
    for (std::size_t i = 0; i < 3; ++i) {
        const ShownText& text = texts[i + 1];
        EXPECT_EQ(text.bytes, expected[i].bytes) << i;
        EXPECT_EQ(text.embedded, expected[i].embedded) << i;
        EXPECT_EQ(text.follows, expected[i].follows) << i;
        EXPECT_EQ(text.size, 12);
        EXPECT_NEAR(text.x, 50, 1e-3);
        EXPECT_NEAR(text.y, 761.8898, 1e-3);
    }
}

} // namespace

namespace {

// The widths a Unicode font of the file gives its codes (the /W array of
// its descendant font, in thousandths of the font size), by the name of
// the face behind the subset tag.
std::map<unsigned, double> code_widths(const QByteArray& pdf, const std::string& face) {
    QPDF document;
    document.processMemoryFile("sheet.pdf", pdf.constData(), static_cast<size_t>(pdf.size()));
    std::map<unsigned, double> widths;
    for (QPDFObjectHandle object : document.getAllObjects()) {
        if (!object.isDictionary() || !object.getKey("/Subtype").isNameAndEquals("/CIDFontType2") ||
            !object.getKey("/BaseFont").getName().ends_with("+" + face))
            continue;
        std::vector<QPDFObjectHandle> w = object.getKey("/W").getArrayAsVector();
        for (std::size_t i = 0; i + 1 < w.size();) {
            const auto first = static_cast<unsigned>(w[i].getIntValue());
            if (w[i + 1].isArray()) {
                std::vector<QPDFObjectHandle> run = w[i + 1].getArrayAsVector();
                for (std::size_t k = 0; k < run.size(); ++k)
                    widths[first + static_cast<unsigned>(k)] = run[k].getNumericValue();
                i += 2;
            } else {
                for (auto code = first; code <= static_cast<unsigned>(w[i + 1].getIntValue());
                     ++code)
                    widths[code] = w[i + 2].getNumericValue();
                i += 3;
            }
        }
    }
    return widths;
}

// The advance of the character in the font file, read by FreeType, in
// thousandths of the em.
std::optional<double> advance_in(const char* path, char32_t code) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return std::nullopt;
    std::optional<double> advance;
    FT_Face face = nullptr;
    if (FT_New_Face(library, path, 0, &face) == 0) {
        const FT_UInt glyph = FT_Get_Char_Index(face, code);
        if (glyph != 0 && FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) == 0)
            advance = 1000.0 * static_cast<double>(face->glyph->advance.x) / face->units_per_EM;
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return advance;
}

// The viewer places each run after the one before it by these widths, so
// they must be the font's own: wrong ones would overlap or part the letters
// of a mixed name.
TEST(MixedLine, FontWidthsAreTheGlyphAdvancesOfTheFontFile) {
    const QString line = "Mąka Łódź Žitná Αλεύρι Мука";
    const QByteArray pdf = rendered("Ψωμί Хлеб", {{line}, "Total weight : 5.0 g"});
    struct Face {
        std::string name;
        const char* file;
        QString drawn;
    };
    const Face faces[] = {
        {"DejaVuSans,Book", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", line},
        {"DejaVuSans-Bold,Bold", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
         "Ψωμί Хлеб"},
    };
    for (const Face& face : faces) {
        const std::map<unsigned, double> widths = code_widths(pdf, face.name);
        ASSERT_FALSE(widths.empty()) << face.name;
        for (const char32_t code : face.drawn.toUcs4()) {
            if (in_winansi(code))
                continue;
            const std::optional<double> advance = advance_in(face.file, code);
            ASSERT_TRUE(advance) << face.file;
            ASSERT_TRUE(widths.count(code))
                << face.name << " U+" << std::hex << static_cast<unsigned>(code);
            EXPECT_NEAR(widths.at(code), *advance, 1.0)
                << face.name << " U+" << std::hex << static_cast<unsigned>(code);
        }
    }
}

} // namespace

namespace {

// Giving the fonts their maps reads the file libharu wrote; a file it cannot
// read is a failure with qpdf's reason, never a sheet saved without maps.
TEST(ToUnicodeMaps, AFileThatCannotBeReadIsAFailure) {
    QString error;
    EXPECT_EQ(with_to_unicode_maps("%PDF-1.3 cut short", {0x0105}, &error), std::nullopt);
    EXPECT_TRUE(error.startsWith("PDF library error: ")) << error.toStdString();
    EXPECT_GT(error.size(), QString("PDF library error: ").size());
}

} // namespace
