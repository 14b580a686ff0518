#include "sharing/pdf_writer.h"

#include "sharing/fallback_fonts.h"
#include "sharing/haru_fonts.h"
#include "sharing/text_runs.h"
#include "sharing/to_unicode_maps.h"

#include <hpdf.h>

#include <QFile>

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <memory>
#include <set>
#include <type_traits>

namespace panuvo {

namespace {

// The first error libharu reports to its handler. Later errors are mostly
// consequences of the first, and drawing stops at it anyway.
struct HaruError {
    HPDF_STATUS code = HPDF_OK;
    HPDF_STATUS detail = 0;
};

void record_error(HPDF_STATUS code, HPDF_STATUS detail, void* data) {
    auto* error = static_cast<HaruError*>(data);
    if (error->code == HPDF_OK)
        *error = {code, detail};
}

struct DocFree {
    void operator()(HPDF_Doc doc) const { HPDF_Free(doc); }
};
using Doc = std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, DocFree>;

// "0x1025": libharu's error codes are listed in hex in its hpdf_error.h.
QString hex(HPDF_STATUS value) {
    // Sixteen hex digits hold any 64-bit value, so to_chars cannot run out of room. It writes
    // lower case: 4139 gives "102b", shown as "0x102B".
    std::array<char, 16> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value, 16).ptr;
    return QStringLiteral("0x") + QString::fromLatin1(digits.data(), end - digits.data()).toUpper();
}

QString describe(const HaruError& error) {
    return QStringLiteral("PDF library error ") + hex(error.code) + QStringLiteral(" (detail ") +
           hex(error.detail) + u')';
}

// The fonts of one document: the two standard ones, and the fallback fonts
// loaded as the texts need them, with the codes shown in those.
class Fonts {
public:
    explicit Fonts(HPDF_Doc doc)
        : doc_(doc), regular_(HPDF_GetFont(doc, "Helvetica", "WinAnsiEncoding")),
          bold_(HPDF_GetFont(doc, "Helvetica-Bold", "WinAnsiEncoding")) {}

    HPDF_Font standard(PdfFont font) const {
        return font == PdfFont::HelveticaBold ? bold_ : regular_;
    }

    // The fallback font loaded with libharu's UTF-8 encoder, which shows
    // each character by its UTF-16 value; null after a library error.
    HPDF_Font fallback(const FontFile& file) {
        const auto key = std::make_pair(file.path, file.index);
        if (const auto loaded = loaded_.find(key); loaded != loaded_.end())
            return loaded->second;
        if (loaded_.empty())
            HPDF_UseUTFEncodings(doc_);
        const char* name = load_font(doc_, file);
        HPDF_Font font = name ? HPDF_GetFont(doc_, name, "UTF-8") : nullptr;
        loaded_.emplace(key, font);
        return font;
    }

    FallbackFonts& finder() { return finder_; }
    std::set<char16_t>& fallback_codes() { return codes_; }

private:
    HPDF_Doc doc_;
    HPDF_Font regular_;
    HPDF_Font bold_;
    FallbackFonts finder_;
    std::map<std::pair<QByteArray, int>, HPDF_Font> loaded_;
    std::set<char16_t> codes_;
};

// The runs in one text object: each string starts where the one before it
// ended, by the widths of the fonts themselves, so no run is measured here.
void draw_runs(HPDF_Page page, Fonts& fonts, const PlacedText& text,
               const std::vector<TextRun>& runs) {
    const auto size = static_cast<HPDF_REAL>(text.size);
    HPDF_Page_BeginText(page);
    HPDF_Page_MoveTextPos(page, static_cast<HPDF_REAL>(text.x), static_cast<HPDF_REAL>(text.y));
    for (const TextRun& run : runs) {
        if (!run.font) {
            HPDF_Page_SetFontAndSize(page, fonts.standard(text.font), size);
            HPDF_Page_ShowText(page, to_winansi(run.text).constData());
            continue;
        }
        HPDF_Font font = fonts.fallback(*run.font);
        if (!font)
            break; // the library's error ends the drawing
        for (const QChar unit : run.text)
            fonts.fallback_codes().insert(unit.unicode());
        HPDF_Page_SetFontAndSize(page, font, size);
        HPDF_Page_ShowText(page, run.text.toUtf8().constData());
    }
    HPDF_Page_EndText(page);
}

// A line that the standard font shows whole is one string at its place, so
// a sheet of such lines is the same file whatever fonts are installed.
void draw_text(HPDF_Page page, Fonts& fonts, const PlacedText& text) {
    const std::vector<TextRun> runs =
        split_runs(text.text, fonts.finder().lookup(text.font == PdfFont::HelveticaBold));
    if (std::any_of(runs.begin(), runs.end(), [](const TextRun& run) { return run.font; })) {
        draw_runs(page, fonts, text, runs);
        return;
    }
    QString shown;
    for (const TextRun& run : runs)
        shown += run.text;
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, fonts.standard(text.font), static_cast<HPDF_REAL>(text.size));
    HPDF_Page_TextOut(page, static_cast<HPDF_REAL>(text.x), static_cast<HPDF_REAL>(text.y),
                      to_winansi(shown).constData());
    HPDF_Page_EndText(page);
}

void draw_page(HPDF_Doc doc, Fonts& fonts, const LaidOutPage& laid_out) {
    HPDF_Page page = HPDF_AddPage(doc);
    HPDF_Page_SetWidth(page, static_cast<HPDF_REAL>(PAGE_WIDTH));
    HPDF_Page_SetHeight(page, static_cast<HPDF_REAL>(PAGE_HEIGHT));
    for (const PlacedText& text : laid_out.texts)
        draw_text(page, fonts, text);
}

// The saved document out of libharu's memory stream. Reading up to the end
// of the stream may report end-of-stream, which is no error here.
QByteArray read_stream(HPDF_Doc doc, HaruError& error) {
    HPDF_ResetStream(doc);
    const HPDF_UINT32 size = HPDF_GetStreamSize(doc);
    QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
    HPDF_UINT32 read = size;
    HPDF_ReadFromStream(doc, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &read);
    // The end-of-stream error is cleared only when the full size arrived; otherwise it stays set
    // and render_pdf fails.
    if (error.code == HPDF_STREAM_EOF && read == size)
        error = {};
    return bytes;
}

std::optional<QByteArray> fail(const HaruError& error, QString* message) {
    if (message)
        *message = describe(error);
    return std::nullopt;
}

} // namespace

std::optional<QByteArray> render_pdf(const std::vector<LaidOutPage>& pages, QString* error) {
    HaruError haru;
    const Doc doc(HPDF_New(record_error, &haru));
    if (!doc)
        return fail({HPDF_FAILD_TO_ALLOC_MEM, 0}, error);
    HPDF_SetCompressionMode(doc.get(), HPDF_COMP_ALL);
    Fonts fonts(doc.get());
    for (const LaidOutPage& page : pages)
        if (haru.code == HPDF_OK)
            draw_page(doc.get(), fonts, page);
    if (haru.code == HPDF_OK)
        HPDF_SaveToStream(doc.get());
    if (haru.code != HPDF_OK)
        return fail(haru, error);
    QByteArray bytes = read_stream(doc.get(), haru);
    if (haru.code != HPDF_OK)
        return fail(haru, error);
    if (fonts.fallback_codes().empty())
        return bytes;
    return with_to_unicode_maps(bytes, fonts.fallback_codes(), error);
}

QString unshown_characters(const QString& title, const SheetListing& listing) {
    FallbackFonts finder;
    QList<char32_t> unshown;
    for (const LaidOutPage& page : lay_out_sheet(title, listing))
        for (const PlacedText& text : page.texts)
            for (const TextRun& run :
                 split_runs(text.text, finder.lookup(text.font == PdfFont::HelveticaBold)))
                for (const uint code : run.unshown.toUcs4())
                    if (!unshown.contains(code))
                        unshown.append(code);
    return QString::fromUcs4(unshown.constData(), unshown.size());
}

std::optional<WriteFailure> save_sheet_pdf(const QString& path, const QString& title,
                                           const SheetListing& listing) {
    QString error;
    const std::optional<QByteArray> bytes = render_pdf(lay_out_sheet(title, listing), &error);
    // Error number 0 matches no system error, so failure_reason falls back to the library's
    // description.
    if (!bytes)
        return WriteFailure{0, error};
    return write_pdf_file(path, *bytes);
}

PrintFile print_sheet_pdf(const QString& dir, const QString& title, const SheetListing& listing) {
    PrintFile file = create_print_file(dir);
    if (file.failure)
        return file;
    file.failure = save_sheet_pdf(file.path, title, listing);
    // A complete file whose folder the disk did not confirm is still whole
    // under its name, and the viewer reads it at once: it is printed.
    if (file.failure && file.failure->saved_unconfirmed)
        file.failure.reset();
    if (file.failure) {
        QFile::remove(file.path);
        file.failure->old_file = OldFile::none; // the empty file was the program's own
    }
    return file;
}

} // namespace panuvo
