#pragma once

#include <QByteArray>
#include <array>
#include <string>
#include <vector>

namespace panuvo::testing {

// A text shown on a page, as an independent PDF reader (qpdf) sees it.
struct ShownText {
    std::string bytes;     // the string operand, as stored
    std::string base_font; // /BaseFont of the font resource
    std::string encoding;  // /Encoding as a name, empty if none or not a name
    bool embedded = false; // the font descriptor holds a font file
    double size = 0;       // Tf size in points
    double x = 0;          // baseline start in default user space, points
    double y = 0;
    // Shown right after another string with no new position, so it starts
    // where that one ends, by the font's widths (not followed here); x and
    // y are then those of the last positioning.
    bool follows = false;
};

struct ReadPage {
    std::array<double, 4> media_box{};
    std::vector<ShownText> texts;
    std::vector<std::string> unsupported; // operators the reader does not follow
};

struct ReadDocument {
    std::vector<ReadPage> pages;
    std::vector<std::string> warnings; // qpdf's complaints about the file
};

// Parses a whole PDF held in memory; throws on a file qpdf cannot open.
ReadDocument read_pdf(const QByteArray& pdf);

} // namespace panuvo::testing
