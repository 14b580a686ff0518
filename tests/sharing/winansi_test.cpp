#include "sharing/winansi.h"

#include <gtest/gtest.h>

#include <iconv.h>

using namespace panuvo;

namespace {

// The character that a Windows-1252 byte stands for, by the C library's own
// table; nothing for the five bytes the code page leaves undefined.
std::optional<QString> cp1252_char(unsigned char byte) {
    iconv_t cd = iconv_open("UTF-8", "WINDOWS-1252");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    char in[1] = {static_cast<char>(byte)};
    char out[8] = {};
    char* in_ptr = in;
    char* out_ptr = out;
    std::size_t in_left = 1;
    std::size_t out_left = sizeof out;
    const std::size_t done = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
    iconv_close(cd);
    if (done == static_cast<std::size_t>(-1))
        return std::nullopt;
    return QString::fromUtf8(out, out_ptr - out);
}

TEST(ToWinAnsi, EveryDefinedByteComesBackFromItsCharacter) {
    int defined = 0;
    for (int byte = 1; byte < 256; ++byte) {
        const auto character = cp1252_char(static_cast<unsigned char>(byte));
        if (!character)
            continue;
        ++defined;
        EXPECT_EQ(to_winansi(*character), QByteArray(1, static_cast<char>(byte)))
            << "byte " << byte;
    }
    // 255 minus the five undefined bytes; none when the C library lacks the
    // code page's table (glibc's gconv modules are part of libc6).
    EXPECT_EQ(defined, 250);
}

struct WinAnsiCase {
    const char* name;
    QString text;
    QByteArray bytes;
};

const WinAnsiCase WINANSI_CASES[] = {
    {"ascii", "Flour: 500.0", "Flour: 500.0"},
    {"latin1_accents", "Crème brûlée",
     "Cr\xE8me br\xFBl\xE9"
     "e"},
    {"ligature", "œuf Œuf", "\x9Cuf \x8Cuf"},
    {"euro_and_quotes", "€ „x‚ … – — ™", "\x80 \x84x\x82 \x85 \x96 \x97 \x99"},
    {"caron_and_diaeresis", "š ž Ÿ", "\x9A \x9E \x9F"},
    {"not_in_the_code_page", "Łódź Ωmega",
     "?\xF3"
     "d? ?mega"},
    {"c1_control", QString(QChar(0x81)), "?"},
    {"outside_the_bmp_gives_one_mark", "a😀b", "a?b"},
    {"lone_surrogate", QString(QChar(0xD800)) + "x", "?x"},
    {"nul", QString(QChar(0)) + "x", "?x"},
};

class ToWinAnsiCases : public ::testing::TestWithParam<WinAnsiCase> {};

TEST_P(ToWinAnsiCases, Encodes) {
    EXPECT_EQ(to_winansi(GetParam().text), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, ToWinAnsiCases, ::testing::ValuesIn(WINANSI_CASES),
                         [](const auto& info) { return info.param.name; });

} // namespace
