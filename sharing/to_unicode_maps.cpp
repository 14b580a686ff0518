/*
 * Rewrites a finished PDF in memory so that its Type0 fonts carry a ToUnicode map built from the
 * given codes. with_to_unicode_maps parses the bytes, has replace_maps attach the stream that
 * identity_cmap writes, and serializes the result; a standard exception on the way becomes an
 * empty result with a reason.
 */
#include "sharing/to_unicode_maps.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <array>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace panuvo {

namespace {

// Four digits always suffice for a 16-bit code: "<20AC>" is six characters and the terminating NUL
// makes seven, within the eight of the buffer.
std::string hex4(char16_t code) {
    std::array<char, 8> digits{};
    std::snprintf(digits.data(), digits.size(), "<%04X>", static_cast<unsigned>(code));
    return digits.data();
}

// A ToUnicode CMap in the form the PDF reference gives for one (section
// 9.10.3), with the bfchar lists in blocks of at most 100 entries.
std::string identity_cmap(const std::set<char16_t>& codes) {
    std::string cmap = "/CIDInit /ProcSet findresource begin\n"
                       "12 dict begin\n"
                       "begincmap\n"
                       "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                       "/CMapName /Adobe-Identity-UCS def\n"
                       "/CMapType 2 def\n"
                       "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    const std::vector<char16_t> all(codes.begin(), codes.end());
    // With 250 codes the blocks hold 100, 100 and 50 entries, and each header states its own
    // count. An empty set writes no block at all.
    for (std::size_t start = 0; start < all.size(); start += 100) {
        const std::size_t end = std::min(all.size(), start + 100);
        cmap += std::to_string(end - start) + " beginbfchar\n";
        for (std::size_t i = start; i < end; ++i)
            cmap += hex4(all[i]) + ' ' + hex4(all[i]) + '\n';
        cmap += "endbfchar\n";
    }
    cmap += "endcmap\n"
            "CMapName currentdict /CMap defineresource pop\n"
            "end\n"
            "end\n";
    return cmap;
}

void replace_maps(QPDF& document, const std::set<char16_t>& codes) {
    // One stream serves all the fonts: newStream makes it an indirect object, so each font stores
    // a reference, not a copy.
    QPDFObjectHandle map = QPDFObjectHandle::newStream(&document, identity_cmap(codes));
    for (QPDFPageObjectHelper page : QPDFPageDocumentHelper(document).getAllPages()) {
        // getAttribute also finds resources that a page inherits from its parent in the page tree.
        QPDFObjectHandle fonts = page.getAttribute("/Resources", false).getKey("/Font");
        if (!fonts.isDictionary())
            continue;
        for (const std::string& key : fonts.getKeys()) {
            QPDFObjectHandle font = fonts.getKey(key);
            // The standard fonts are simple fonts with one-byte codes, which this two-byte map
            // would not fit.
            if (font.isDictionary() && font.getKey("/Subtype").isNameAndEquals("/Type0"))
                font.replaceKey("/ToUnicode", map);
        }
    }
}

} // namespace

std::optional<QByteArray> with_to_unicode_maps(const QByteArray& pdf,
                                               const std::set<char16_t>& codes, QString* error) {
    try {
        QPDF document;
        document.setSuppressWarnings(true);
        // The name is only a label for qpdf's messages; no file is opened. qpdf reads from the
        // bytes of `pdf` without copying them, so they must outlive `document`.
        document.processMemoryFile("sheet.pdf", pdf.constData(), static_cast<size_t>(pdf.size()));
        replace_maps(document, codes);
        QPDFWriter writer(document);
        writer.setOutputMemory();
        // The same sheet gives the same file, as libharu's own output does.
        writer.setDeterministicID(true);
        writer.write();
        // Available only after write(). The QByteArray makes its own copy, so it outlives the
        // writer's buffer.
        const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()),
                          static_cast<qsizetype>(buffer->getSize()));
    } catch (const std::exception& failure) {
        if (error)
            *error = QStringLiteral("PDF library error: ") + QString::fromLocal8Bit(failure.what());
        return std::nullopt;
    }
}

} // namespace panuvo
