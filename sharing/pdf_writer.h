#pragma once

#include "sharing/pdf_file.h"
#include "sharing/sheet_layout.h"
#include "sharing/sheet_listing.h"
#include "sharing/winansi.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace panuvo {

// The laid-out pages as a complete PDF document in memory: A4 pages, the
// standard Helvetica fonts in WinAnsiEncoding (not embedded), compressed
// content. A character those fonts cannot show is drawn in an installed
// font that has it, embedded with a map back to the characters for search
// and copying (see split_runs and FallbackFonts); one that no font can draw
// as U+FFFD. On failure returns nothing and, when `error` is given, sets it
// to a description of the PDF library's or the font map's error.
std::optional<QByteArray> render_pdf(const std::vector<LaidOutPage>& pages,
                                     QString* error = nullptr);

// The characters of the sheet that no installed font can draw, which the
// saved or printed sheet shows as U+FFFD: each once, in the order they
// first stand in the sheet. Empty for most sheets.
QString unshown_characters(const QString& title, const SheetListing& listing);

// Lays out `title` and `listing`, renders them and writes the file at
// `path`. Returns the failure, nothing on success.
std::optional<WriteFailure> save_sheet_pdf(const QString& path, const QString& title,
                                           const SheetListing& listing);

// Saves the sheet into a new print file in the folder `dir` (see
// create_print_file). A file that could not be written completely is
// removed again: no viewer gets it.
PrintFile print_sheet_pdf(const QString& dir, const QString& title, const SheetListing& listing);

} // namespace panuvo
