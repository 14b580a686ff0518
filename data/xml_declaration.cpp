/*
 * Reads an XML declaration in one forward pass, and decides from an encoding name how the
 * document's bytes are to be taken. The reader moves a single cursor over the bytes through small
 * steps for blanks, fixed words and quoted values. The first fault is kept, and values asked for
 * after it come back empty. The choice of encoding is a separate function without state, which
 * needs only the name and what is known of the bytes.
 */
#include "data/xml_declaration.h"

#include "data/xml_chars.h"

#include <algorithm>

namespace panuvo {

namespace {

// Reads a declaration from its start; a fault stops it where it is.
class DeclarationReader {
public:
    explicit DeclarationReader(std::string_view bytes) : bytes_(bytes) {}

    XmlDeclaration read() {
        // Steps past "<?xml", which the input must begin with: on fewer than five bytes the substr
        // in word() would throw.
        at_ = 5;
        if (!space() || !word("version"))
            return fault();
        declaration_.version = value();
        bool spaced = space();
        // Without a blank after the version, as in version="1.0"encoding=, this word is not tried
        // and the test for "?>" faults at the e.
        if (spaced && word("encoding")) {
            declaration_.encoding = value();
            // The view lies inside bytes_, so the distance between the pointers is the offset of
            // the name. After a failed value() it has no data, hence the test of fault_at first.
            if (!declaration_.fault_at && !encoding_name(declaration_.encoding))
                declaration_.fault_at = std::size_t(declaration_.encoding.data() - bytes_.data());
            spaced = space();
        }
        if (spaced && word("standalone")) {
            const std::string_view standalone = value();
            if (!declaration_.fault_at && standalone != "yes" && standalone != "no")
                declaration_.fault_at = std::size_t(standalone.data() - bytes_.data());
            space();
        }
        if (!declaration_.fault_at && !word("?>"))
            return fault();
        // For <?xml version="1.0"?> this is 21.
        declaration_.size = at_;
        return declaration_;
    }

private:
    bool space() {
        const std::size_t start = at_;
        while (at_ < bytes_.size() && xml_bytes::is_space(byte()))
            ++at_;
        return at_ != start;
    }
    bool word(std::string_view expected) {
        if (bytes_.substr(at_, expected.size()) != expected)
            return false;
        at_ += expected.size();
        return true;
    }
    unsigned char byte() const { return static_cast<unsigned char>(bytes_[at_]); }
    XmlDeclaration fault() {
        if (!declaration_.fault_at)
            declaration_.fault_at = at_;
        return declaration_;
    }

    // Eq and a quoted value of ASCII letters, digits and . _ - : only.
    std::string_view value() {
        if (declaration_.fault_at)
            return {};
        space();
        if (!word("=")) {
            fault();
            return {};
        }
        space();
        const char quote = at_ < bytes_.size() ? bytes_[at_] : '\0';
        if (quote != '"' && quote != '\'') {
            fault();
            return {};
        }
        const std::size_t start = ++at_;
        // A colon passes here but not in encoding_name(), so encoding="a:b" faults at the a and
        // not at the colon.
        while (at_ < bytes_.size() &&
               ((xml_bytes::KINDS[byte()] & xml_bytes::NAME) || byte() == ':'))
            ++at_;
        if (at_ == bytes_.size() || bytes_[at_] != quote) {
            fault();
            return {};
        }
        ++at_;
        return bytes_.substr(start, at_ - 1 - start);
    }

    static bool encoding_name(std::string_view name) {
        // Setting bit 0x20 turns A (0x41) into a (0x61), while @ gives 0x60 and [ gives 0x7B, both
        // just outside the range.
        const auto letter = [](char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; };
        return !name.empty() && letter(name[0]) &&
               std::all_of(name.begin(), name.end(), [&](char c) {
                   return letter(c) || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
               });
    }

    std::string_view bytes_;
    std::size_t at_ = 0;
    XmlDeclaration declaration_;
};

} // namespace

XmlDeclaration read_xml_declaration(std::string_view bytes) {
    return DeclarationReader(bytes).read();
}

// The parser knows UTF-8 and its subset US-ASCII, and UTF-16 once written
// as UTF-8; ISO-8859-1 and every other encoding are decoded first.
EncodingChoice choose_encoding(std::string_view name, DeclaredEncoding declared) {
    if (declared == DeclaredEncoding::Ignore)
        return EncodingChoice::Utf8;
    const bool little = declared == DeclaredEncoding::WasUtf16LE;
    const bool big = declared == DeclaredEncoding::WasUtf16BE;
    const auto is = [&](std::string_view known) { return equal_ignoring_case(name, known); };
    // UTF-16 of either order, or of the order the bytes had.
    const bool utf16 = is("UTF-16") || is("UTF-16LE") || is("UTF-16BE");
    if (utf16) {
        // With Decide both flags are false, so every UTF-16 name is Incorrect for bytes that were
        // not UTF-16.
        const bool fits = is("UTF-16") ? little || big : is("UTF-16LE") ? little : big;
        return fits ? EncodingChoice::Utf8 : EncodingChoice::Incorrect;
    }
    const bool eight_bit = is("UTF-8") || is("US-ASCII") || is("ISO-8859-1");
    if (eight_bit && (little || big))
        return EncodingChoice::Incorrect;
    if (is("UTF-8"))
        return EncodingChoice::Utf8;
    return is("US-ASCII") ? EncodingChoice::AsciiOnly : EncodingChoice::Decode;
}

} // namespace panuvo
