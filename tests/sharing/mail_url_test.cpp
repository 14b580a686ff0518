/*
 * Checks the mailto URL that carries a recipe by mail, from the sheet or listing to the encoded
 * subject and body. The first tests go the whole way, through build_sheet_listing and mail_url;
 * the encoding tests hand mail_url a ready listing, so that only the escaping varies. The body
 * holds the lines, an empty line and the total, and the tests spell out each line feed as %0A.
 */
#include "sharing/mail_url.h"

#include <gtest/gtest.h>

using namespace panuvo;

namespace {

// A sheet with every amount at "0", which a test then fills in where it needs to. Amounts are
// keyed by "extra 1" to "extra 3" in every language, while extra_names holds the names to show:
// the French test sets "extra 1" and finds its amount beside "Crème".
SheetTexts empty_sheet(Lang lang, const std::array<QString, 3>& extra_names) {
    SheetTexts sheet;
    sheet.language = lang;
    sheet.ingredient_names = {"Farine", "Eau"};
    for (const char* row : {"Farine", "Eau", "extra 1", "extra 2", "extra 3"})
        sheet.amount_texts.insert(row, "0");
    sheet.extra_names = extra_names;
    sheet.total_display = "0 g";
    return sheet;
}

TEST(MailUrl, AllZeroEnglishSheet) {
    const SheetTexts sheet = empty_sheet(Lang::EN, {"extra 1", "extra 2", "extra 3"});
    EXPECT_EQ(mail_url(Lang::EN, build_sheet_listing(sheet)),
              "mailto:?subject=recipe&body=%0ATotal%20weight%20%3A%200%20g");
}

TEST(MailUrl, FrenchSheetWithAnAccentedExtraRow) {
    SheetTexts sheet = empty_sheet(Lang::FR, {"Crème", "supplémentaire 2", "supplémentaire 3"});
    sheet.amount_texts["extra 1"] = "50";
    sheet.total_display = "50.0 g";
    EXPECT_EQ(mail_url(Lang::FR, build_sheet_listing(sheet)),
              "mailto:?subject=recette&body=Cr%C3%A8me%20%28g%29%3A%2050.0%0A%0A"
              "Poids%20total%20%3A%2050.0%20g");
}

struct EncodingCase {
    const char* name;
    const char* line;
    const char* encoded;
};

const EncodingCase ENCODING_CASES[] = {
    {"slash_kept", "1/2 ei (g): 2.0", "1/2%20ei%20%28g%29%3A%202.0"},
    {"url_delimiters_encoded", "& = ? #", "%26%20%3D%20%3F%20%23"},
    {"percent_and_plus_encoded", "5% +", "5%25%20%2B"},
    {"unreserved_kept", "a-b_c.d~e", "a-b_c.d~e"},
    {"euro_as_utf8", "€", "%E2%82%AC"},
};

class MailEncoding : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(MailEncoding, EncodesTheLineInTheBody) {
    const EncodingCase& c = GetParam();
    // One line and the total "T", so the encoded line is followed by its own line feed, the empty
    // line's and the T.
    const SheetListing listing{{QString::fromUtf8(c.line)}, "T"};
    EXPECT_EQ(mail_url(Lang::EN, listing),
              QByteArray("mailto:?subject=recipe&body=") + c.encoded + "%0A%0AT");
}

INSTANTIATE_TEST_SUITE_P(Cases, MailEncoding, ::testing::ValuesIn(ENCODING_CASES),
                         [](const auto& info) { return info.param.name; });

// Every character up to U+00FF, checked over its UTF-8 bytes against the
// rule: ASCII letters, digits and "_.-~/" stay, every other byte becomes "%"
// and two upper-case hex digits.
TEST(MailEncoding, KeepsExactlyTheUnreservedBytesAndTheSlash) {
    const char* const hex = "0123456789ABCDEF";
    QString text;
    // Characters from U+0080 up take two bytes in UTF-8, so both bytes of each must be escaped.
    for (char16_t code = 1; code < 256; ++code)
        text += QChar(code);
    // With no lines in the listing, the body starts with the line feed of the empty line before
    // the total.
    QByteArray expected = "%0A";
    for (const char byte : text.toUtf8()) {
        // A plain char may be signed; a byte such as 0xC3 would then be negative and index outside
        // the hex digits.
        const auto value = static_cast<unsigned char>(byte);
        const bool kept = (value >= 'a' && value <= 'z') || (value >= 'A' && value <= 'Z') ||
                          (value >= '0' && value <= '9') || QByteArray("_.-~/").contains(byte);
        // The high four bits give the first digit and the low four the second: 0xC3 becomes "%C3".
        expected +=
            kept ? QByteArray(1, byte) : QByteArray("%") + hex[value >> 4] + hex[value & 15];
    }
    EXPECT_EQ(mail_url(Lang::EN, {{}, text}), "mailto:?subject=recipe&body=" + expected);
}

TEST(MailBody, LinesThenAnEmptyLineThenTheTotalWithoutLineFeed) {
    EXPECT_EQ(mail_body({{"Farine: 500.0", "Crème (g): 50.0"}, "Poids total : 550.0 g"}),
              "Farine: 500.0\nCrème (g): 50.0\n\nPoids total : 550.0 g");
    EXPECT_EQ(mail_body({{}, "Total weight : 0 g"}), "\nTotal weight : 0 g");
}

TEST(MailSubject, OneWordPerLanguage) {
    const std::pair<Lang, const char*> subjects[] = {{Lang::NL, "recept"}, {Lang::FR, "recette"},
                                                     {Lang::EN, "recipe"}, {Lang::DE, "Rezept"},
                                                     {Lang::ES, "receta"}, {Lang::IT, "ricetta"}};
    for (const auto& [lang, subject] : subjects) {
        EXPECT_EQ(mail_subject(lang), subject);
        EXPECT_TRUE(mail_url(lang, {{}, "x"})
                        .startsWith("mailto:?subject=" + QByteArray(subject) + "&body="));
    }
}

} // namespace
