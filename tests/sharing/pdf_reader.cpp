/*
 * Turns the bytes of a PDF into plain records of the strings its pages show, which tests can
 * compare with expected values. read_pdf opens the file with qpdf and hands each page to
 * read_page, which reads the page box and runs the content stream through a TextCollector. The
 * collector keeps the graphics and text state between operators and appends to the ReadPage it was
 * given by reference.
 */
#include "pdf_reader.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFMatrix.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <set>

namespace panuvo::testing {

namespace {

struct FontInfo {
    std::string base_font;
    std::string encoding;
    bool embedded = false;
};

FontInfo font_info(QPDFObjectHandle font) {
    FontInfo info;
    // qpdf returns names with their slash, so "/Helvetica" is stored as "Helvetica".
    if (font.getKey("/BaseFont").isName())
        info.base_font = font.getKey("/BaseFont").getName().substr(1);
    if (font.getKey("/Encoding").isName())
        info.encoding = font.getKey("/Encoding").getName().substr(1);
    // A Unicode (Type0) font keeps its descriptor in its one descendant.
    QPDFObjectHandle descendants = font.getKey("/DescendantFonts");
    QPDFObjectHandle descriptor = descendants.isArray()
                                      ? descendants.getArrayItem(0).getKey("/FontDescriptor")
                                      : font.getKey("/FontDescriptor");
    // A font without a descriptor, as a standard font may be, skips the loop and counts as not
    // embedded. Any one of the three keys is enough, since they serve different font formats.
    if (descriptor.isDictionary())
        for (const char* key : {"/FontFile", "/FontFile2", "/FontFile3"})
            info.embedded = info.embedded || descriptor.hasKey(key);
    return info;
}

double number(QPDFObjectHandle operand) {
    return operand.getNumericValue();
}

// Needs at least six operands, in the order a b c d e f that cm and Tm share.
QPDFMatrix matrix_of(const std::vector<QPDFObjectHandle>& operands) {
    return QPDFMatrix(number(operands[0]), number(operands[1]), number(operands[2]),
                      number(operands[3]), number(operands[4]), number(operands[5]));
}

// Follows the graphics and text state through a content stream: the current
// transformation (cm, q, Q), the text and line matrices (BT, Td, TD, Tm, T*,
// TL) and the font (Tf), and records each Tj.
class TextCollector : public QPDFObjectHandle::ParserCallbacks {
public:
    TextCollector(QPDFObjectHandle fonts, ReadPage& page) : fonts_(fonts), page_(page) {}

    // In a content stream the operands come before their operator. They pile up here until the
    // operator arrives and are then dropped: "0 -20 Td" stores two numbers, runs Td with them and
    // leaves the list empty for the next operator.
    void handleObject(QPDFObjectHandle object) override {
        if (!object.isOperator()) {
            operands_.push_back(object);
            return;
        }
        run(object.getOperatorValue());
        operands_.clear();
    }
    void handleEOF() override {}

private:
    void run(const std::string& op) {
        if (op == "q") {
            // A Q with no matching q finds this stack empty, matches no later branch either and
            // changes nothing.
            saved_.push_back(ctm_);
        } else if (op == "Q" && !saved_.empty()) {
            ctm_ = saved_.back();
            saved_.pop_back();
        } else if (op == "cm") {
            // concat puts the new matrix ahead of the current one, so coordinates pass through the
            // new one first.
            ctm_.concat(matrix_of(operands_));
        } else if (op == "BT") {
            line_ = text_ = QPDFMatrix();
            advanced_ = false;
        } else if (op == "Td" || op == "TD") {
            // TD also sets the leading, with the sign turned: "0 -20 TD" gives a leading of 20,
            // and a later T* moves down by 20 again.
            if (op == "TD")
                leading_ = -number(operands_[1]);
            move(number(operands_[0]), number(operands_[1]));
        } else if (op == "TL") {
            leading_ = number(operands_[0]);
        } else if (op == "T*") {
            move(0, -leading_);
        } else if (op == "Tm") {
            line_ = text_ = matrix_of(operands_);
            advanced_ = false;
        } else if (op == "Tf") {
            font_ = font_info(fonts_.getKey(operands_[0].getName()));
            size_ = number(operands_[1]);
        } else if (op == "Tj") {
            show(operands_[0].getStringValue());
        } else if (TEXT_OPERATORS.count(op)) {
            // Recorded instead of skipped, because positions after such an operator could be
            // wrong; a test can then insist that the list is empty. Operators outside the set,
            // such as those for colour, pass without a trace.
            page_.unsupported.push_back(op);
        }
    }

    void move(double tx, double ty) {
        // The offset counts from the start of the current line, not from the end of the last
        // string. After "50 791 Td", "0 -30 Td" leads to 50, 761.
        line_.translate(tx, ty);
        text_ = line_;
        advanced_ = false;
    }

    void show(const std::string& bytes) {
        // The values follow the order of ShownText's fields. The two zeros hold the places of x
        // and y, which the transform below fills in.
        ShownText shown{bytes, font_.base_font, font_.encoding, font_.embedded, size_, 0,
                        0,     advanced_};
        QPDFMatrix origin = ctm_;
        origin.concat(text_); // text space to default user space: Tm x CTM
        origin.transform(0, 0, shown.x, shown.y);
        page_.texts.push_back(shown);
        // The text matrix is not moved on by the string's width, so a second Tj without a new
        // position gets the same x and y and is told apart only by this flag.
        advanced_ = true;
    }

    // Text operators that would move or show text in ways not followed here.
    inline static const std::set<std::string> TEXT_OPERATORS{"'", "\"", "TJ", "Tz", "Ts", "Tr"};

    QPDFObjectHandle fonts_;
    // Refers to the caller's page, which must outlive the collector.
    ReadPage& page_;
    std::vector<QPDFObjectHandle> operands_;
    std::vector<QPDFMatrix> saved_;
    QPDFMatrix ctm_;
    QPDFMatrix line_;
    QPDFMatrix text_;
    double leading_ = 0;
    bool advanced_ = false; // a string was shown since the last positioning
    FontInfo font_;
    double size_ = 0;
};

ReadPage read_page(QPDFPageObjectHelper page) {
    ReadPage read;
    QPDFObjectHandle box = page.getMediaBox();
    for (int i = 0; i < 4; ++i)
        read.media_box[i] = box.getArrayItem(i).getNumericValue();
    // Finds resources inherited from the page tree as well as the page's own. The false leaves a
    // shared dictionary uncopied, which is enough for reading.
    QPDFObjectHandle resources = page.getAttribute("/Resources", false);
    TextCollector collector(resources.getKey("/Font"), read);
    page.parseContents(&collector);
    return read;
}

} // namespace

ReadDocument read_pdf(const QByteArray& pdf) {
    QPDF document;
    // Only stops qpdf from printing warnings; they are still collected for getWarnings.
    document.setSuppressWarnings(true);
    // qpdf reads from this buffer without copying it, so the bytes must stay in place while the
    // document is in use. The name serves only in messages.
    document.processMemoryFile("sheet.pdf", pdf.constData(), static_cast<size_t>(pdf.size()));
    ReadDocument read;
    for (QPDFPageObjectHelper page : QPDFPageDocumentHelper(document).getAllPages())
        read.pages.push_back(read_page(page));
    // Comes after the pages are read, since parsing them can add warnings of its own.
    for (const QPDFExc& warning : document.getWarnings())
        read.warnings.push_back(warning.what());
    return read;
}

} // namespace panuvo::testing
