/*
 * Places the sheet's texts by walking one baseline down the page.
 */
#include "sharing/sheet_layout.h"

namespace panuvo {

std::vector<LaidOutPage> lay_out_sheet(const QString& title, const SheetListing& listing) {
    std::vector<LaidOutPage> pages(1);
    double y = PAGE_TOP;
    pages.back().texts.push_back({title, PdfFont::HelveticaBold, TITLE_SIZE, TEXT_X, y});
    y -= TITLE_STEP;
    for (const QString& line : listing.lines) {
        pages.back().texts.push_back({line, PdfFont::Helvetica, LINE_SIZE, TEXT_X, y});
        y -= LINE_STEP;
        // On the first page the 36th line stands at 61.89 and leaves y at 41.89, so the next text
        // opens a new page.
        if (y < PAGE_BOTTOM) {
            pages.emplace_back();
            y = PAGE_TOP;
        }
    }
    y -= TOTAL_STEP;
    pages.back().texts.push_back(
        {listing.total_line, PdfFont::HelveticaBold, TOTAL_SIZE, TEXT_X, y});
    return pages;
}

} // namespace panuvo
