#pragma once

#include "sharing/sheet_listing.h"

#include <QString>
#include <vector>

namespace panuvo {

// The sheet page, in PDF points (1/72 inch) from the bottom-left corner with
// y growing upwards. A4 portrait is 210 x 297 mm at 72/25.4 points per mm.
inline constexpr double PAGE_WIDTH = 210.0 * 72.0 / 25.4;  // 595.2756
inline constexpr double PAGE_HEIGHT = 297.0 * 72.0 / 25.4; // 841.8898
inline constexpr double TEXT_X = 50.0;
inline constexpr double PAGE_TOP = PAGE_HEIGHT - 50.0; // 791.8898, first baseline of a page
inline constexpr double PAGE_BOTTOM = 50.0;            // a baseline below this starts a new page
inline constexpr double TITLE_STEP = 30.0;
inline constexpr double LINE_STEP = 20.0;
inline constexpr double TOTAL_STEP = 10.0; // added to LINE_STEP before the total line
inline constexpr double TITLE_SIZE = 16.0;
inline constexpr double LINE_SIZE = 12.0;
inline constexpr double TOTAL_SIZE = 12.0;

// The two standard PDF fonts the sheet uses.
enum class PdfFont { Helvetica, HelveticaBold };

// One line of text, left-aligned at x on the baseline y. Size in points.
struct PlacedText {
    QString text;
    PdfFont font = PdfFont::Helvetica;
    double size = LINE_SIZE;
    double x = TEXT_X;
    double y = PAGE_TOP;
};

struct LaidOutPage {
    std::vector<PlacedText> texts;
};

// The title in bold on the first page, the listing lines below it, and the
// total line in bold 10 points lower than the next line would stand. A new
// page begins only after a listing line whose successor would fall below the
// bottom limit, so the total line may stand below it, and no page is empty.
std::vector<LaidOutPage> lay_out_sheet(const QString& title, const SheetListing& listing);

} // namespace panuvo
