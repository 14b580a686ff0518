#include "sharing/pdf_writer.h"

#include <hpdf.h>

#include <QFile>

#include <array>
#include <charconv>
#include <memory>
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
    std::array<char, 16> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value, 16).ptr;
    return QStringLiteral("0x") + QString::fromLatin1(digits.data(), end - digits.data()).toUpper();
}

QString describe(const HaruError& error) {
    return QStringLiteral("PDF library error ") + hex(error.code) + QStringLiteral(" (detail ") +
           hex(error.detail) + u')';
}

struct Fonts {
    HPDF_Font regular;
    HPDF_Font bold;
    HPDF_Font of(PdfFont font) const { return font == PdfFont::HelveticaBold ? bold : regular; }
};

// Each text in a text object of its own, so its position is absolute.
void draw_text(HPDF_Page page, const Fonts& fonts, const PlacedText& text) {
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, fonts.of(text.font), static_cast<HPDF_REAL>(text.size));
    HPDF_Page_TextOut(page, static_cast<HPDF_REAL>(text.x), static_cast<HPDF_REAL>(text.y),
                      to_winansi(text.text).constData());
    HPDF_Page_EndText(page);
}

void draw_page(HPDF_Doc doc, const Fonts& fonts, const LaidOutPage& laid_out) {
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
    const Fonts fonts{HPDF_GetFont(doc.get(), "Helvetica", "WinAnsiEncoding"),
                      HPDF_GetFont(doc.get(), "Helvetica-Bold", "WinAnsiEncoding")};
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
    return bytes;
}

std::optional<WriteFailure> save_sheet_pdf(const QString& path, const QString& title,
                                           const SheetListing& listing) {
    QString error;
    const std::optional<QByteArray> bytes = render_pdf(lay_out_sheet(title, listing), &error);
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
