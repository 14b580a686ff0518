/*
 * Renders sheets to PDF, reads them back with read_pdf and compares the strings, fonts, sizes and
 * positions found with fixed numbers and with the layout itself. The rendering tests share a
 * helper that lays out, renders and parses in one go, and two checkers, one for the document as a
 * whole and one for a single string. The last tests go through save_sheet_pdf instead and look at
 * what is left in a temporary folder.
 */
#include "sharing/pdf_writer.h"

#include "listing_fixture.h"
#include "pdf_reader.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace panuvo;
using panuvo::testing::listing_of;
using panuvo::testing::read_pdf;
using panuvo::testing::ReadDocument;
using panuvo::testing::ReadPage;
using panuvo::testing::ShownText;
using panuvo::testing::TempDir;

namespace {

// libharu stores positions as single-precision numbers.
constexpr double TOLERANCE = 1e-3;

ReadDocument rendered(const QString& title, const SheetListing& listing) {
    QString error;
    const std::optional<QByteArray> pdf = render_pdf(lay_out_sheet(title, listing), &error);
    // Marks the test as failed but lets it run on with a document of no pages, so callers must
    // assert the page count before they index into it.
    if (!pdf)
        ADD_FAILURE() << error.toStdString();
    return pdf ? read_pdf(*pdf) : ReadDocument{};
}

QByteArray file_contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Fits only sheets whose characters all exist in WinAnsi: each string must use a standard font
// that is not embedded and must have a position of its own. The front() calls run only when their
// check fails, and then the list has an entry.
void expect_clean(const ReadDocument& document) {
    EXPECT_TRUE(document.warnings.empty()) << document.warnings.front();
    for (const ReadPage& page : document.pages) {
        EXPECT_TRUE(page.unsupported.empty()) << page.unsupported.front();
        EXPECT_NEAR(page.media_box[0], 0, TOLERANCE);
        EXPECT_NEAR(page.media_box[1], 0, TOLERANCE);
        // A4 in points: 210 mm / 25.4 * 72 = 595.2756 and 297 mm / 25.4 * 72 = 841.8898.
        EXPECT_NEAR(page.media_box[2], 595.2756, TOLERANCE);
        EXPECT_NEAR(page.media_box[3], 841.8898, TOLERANCE);
        for (const ShownText& text : page.texts) {
            EXPECT_EQ(text.encoding, "WinAnsiEncoding");
            EXPECT_FALSE(text.embedded);
            EXPECT_FALSE(text.follows);
        }
    }
}

// The left edge is 50 for all texts, so only y is passed in. Sizes are compared exactly, positions
// within the tolerance.
void expect_text(const ShownText& text, const char* bytes, const char* font, double size,
                 double y) {
    EXPECT_EQ(text.bytes, bytes);
    EXPECT_EQ(text.base_font, font);
    EXPECT_EQ(text.size, size);
    EXPECT_NEAR(text.x, 50, TOLERANCE);
    EXPECT_NEAR(text.y, y, TOLERANCE);
}

TEST(RenderPdf, AllZeroSheetIsOnePageWithTitleAndTotal) {
    const ReadDocument document = rendered("Brood", listing_of(0));
    expect_clean(document);
    ASSERT_EQ(document.pages.size(), 1u);
    const auto& texts = document.pages[0].texts;
    ASSERT_EQ(texts.size(), 2u);
    // 50 points below the top edge: 841.8898 - 50. The total, with no lines between, stands 40
    // points lower.
    expect_text(texts[0], "Brood", "Helvetica-Bold", 16, 791.8898);
    expect_text(texts[1], "Total weight : 0 g", "Helvetica-Bold", 12, 751.8898);
}

struct PageCase {
    const char* name;
    int lines;
    std::size_t pages;
    // Counts the total line too, and the title when the last page is also the first: two lines
    // give 1 + 2 + 1 = 4.
    std::size_t texts_on_last_page;
    double first_y_on_last_page;
    double total_y;
};

const PageCase PAGE_CASES[] = {
    {"two_lines", 2, 1, 4, 791.8898, 711.8898},
    {"total_alone_after_36_lines", 36, 2, 1, 781.8898, 781.8898},
    {"line_37_opens_the_second_page", 37, 2, 2, 791.8898, 761.8898},
    {"total_below_the_bottom_after_37_more", 36 + 37, 2, 38, 791.8898, 41.8898},
    {"third_page", 36 + 38 + 1, 3, 2, 791.8898, 761.8898},
};

class RenderPdfPages : public ::testing::TestWithParam<PageCase> {};

// Checks the named positions, then every text against the layout.
TEST_P(RenderPdfPages, PlacesEveryTextOfTheLayout) {
    const PageCase& c = GetParam();
    const SheetListing listing = listing_of(c.lines);
    const ReadDocument document = rendered("Brood", listing);
    expect_clean(document);
    ASSERT_EQ(document.pages.size(), c.pages);
    const auto& last = document.pages.back().texts;
    ASSERT_EQ(last.size(), c.texts_on_last_page);
    EXPECT_NEAR(last.front().y, c.first_y_on_last_page, TOLERANCE);
    expect_text(last.back(), "Total weight : 0 g", "Helvetica-Bold", 12, c.total_y);

    const auto layout = lay_out_sheet("Brood", listing);
    for (std::size_t p = 0; p < layout.size(); ++p) {
        ASSERT_EQ(document.pages[p].texts.size(), layout[p].texts.size());
        for (std::size_t i = 0; i < layout[p].texts.size(); ++i) {
            const PlacedText& placed = layout[p].texts[i];
            const char* font =
                placed.font == PdfFont::HelveticaBold ? "Helvetica-Bold" : "Helvetica";
            // The converted bytes are a temporary that lives until this call returns, so the
            // pointer must not be kept beyond it.
            expect_text(document.pages[p].texts[i], to_winansi(placed.text).constData(), font,
                        placed.size, placed.y);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RenderPdfPages, ::testing::ValuesIn(PAGE_CASES),
                         [](const auto& info) { return info.param.name; });

TEST(RenderPdf, WritesAccentsLigaturesAndTheEuroAsWinAnsiBytes) {
    const SheetListing listing{{"Crème (g): 50.0", "œuf: 2.0", "Prix € — ½"},
                               "Poids total : 52.0 g"};
    const ReadDocument document = rendered("Pâte brisée", listing);
    expect_clean(document);
    ASSERT_EQ(document.pages.size(), 1u);
    const auto& texts = document.pages[0].texts;
    ASSERT_EQ(texts.size(), 5u);
    // The literal is split because a hex escape takes in all hex digits that follow: joined up,
    // the last "e" would be read as part of \xE9.
    expect_text(texts[0],
                "P\xE2te bris\xE9"
                "e",
                "Helvetica-Bold", 16, 791.8898);
    expect_text(texts[1], "Cr\xE8me (g): 50.0", "Helvetica", 12, 761.8898);
    expect_text(texts[2],
                "\x9C"
                "uf: 2.0",
                "Helvetica", 12, 741.8898);
    // One byte for each special character: 0x80 for the euro, 0x97 for the dash and 0xBD for the
    // half. In UTF-8 they would take three, three and two.
    expect_text(texts[3], "Prix \x80 \x97 \xBD", "Helvetica", 12, 721.8898);
}

TEST(RenderPdf, EmptyTitleDrawsNothingAboveTheTotal) {
    const ReadDocument document = rendered("", listing_of(0));
    expect_clean(document);
    ASSERT_EQ(document.pages.size(), 1u);
    const auto& texts = document.pages[0].texts;
    ASSERT_FALSE(texts.empty());
    // Accepts both no string and an empty one for the title. The total must still stand where it
    // does under a real title, so the title's room is kept.
    for (std::size_t i = 0; i + 1 < texts.size(); ++i)
        EXPECT_EQ(texts[i].bytes, "");
    expect_text(texts.back(), "Total weight : 0 g", "Helvetica-Bold", 12, 751.8898);
}

// libharu refuses font sizes above its limit; the refusal must come back as
// an error, not end the program.
TEST(RenderPdf, LibraryErrorIsReportedNotFatal) {
    // Built by hand to get past lay_out_sheet; 10000 is the font size, followed by x and y.
    const std::vector<LaidOutPage> pages{{{{"x", PdfFont::Helvetica, 10000, 50, 50}}}};
    QString error;
    EXPECT_EQ(render_pdf(pages, &error), std::nullopt);
    EXPECT_TRUE(error.startsWith("PDF library error 0x")) << error.toStdString();
}

class SaveSheetPdf : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the folder listings below see only what
    // their own test wrote.
    TempDir dir;
};

TEST_F(SaveSheetPdf, SavingTwiceReplacesTheFile) {
    const QString path = dir.file("Brood.pdf");
    // 40 lines run on to a second page, so the single page and three strings found after the
    // second save show that nothing of the longer file remains.
    ASSERT_EQ(save_sheet_pdf(path, "First", listing_of(40)), std::nullopt);
    ASSERT_EQ(save_sheet_pdf(path, "Second", listing_of(1)), std::nullopt);
    const ReadDocument document = read_pdf(file_contents(path));
    expect_clean(document);
    ASSERT_EQ(document.pages.size(), 1u);
    ASSERT_EQ(document.pages[0].texts.size(), 3u);
    EXPECT_EQ(document.pages[0].texts[0].bytes, "Second");
    // Hidden files are listed as well, so a temporary file left beside the sheet would fail the
    // test.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Brood.pdf"});
}

TEST_F(SaveSheetPdf, MissingFolderGivesTheReasonAndNoFile) {
    const std::optional<WriteFailure> failure =
        save_sheet_pdf(dir.file("missing/Brood.pdf"), "Brood", listing_of(1));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->error_number, ENOENT);
    EXPECT_FALSE(failure->description.isEmpty());
    // Neither the missing folder nor a stray file may have been created. Without NoDotAndDotDot
    // the entries "." and ".." would count and the folder would never be empty.
    EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

} // namespace
