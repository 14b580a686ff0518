/*
 * Feeds typed sheet names to pdf_target and compares the file name, the shown path, the path
 * written to and the title with fixed strings. The table drives one parameterised test, in which
 * the folder still exists and both paths agree. A separate test covers a folder that is gone,
 * where the two paths part unless the typed name is absolute.
 */
#include "sharing/pdf_naming.h"

#include <gtest/gtest.h>

using namespace panuvo;

namespace {

struct NamingCase {
    // Becomes the suffix of the test's name in GoogleTest, so it must be unique in the table and
    // hold only letters, digits and underscores.
    const char* name;
    const char* typed;
    const char* working_dir;
    const char* file_name;
    const char* path;
    const char* title;
};

// The ending is matched in either case for the file name, but only the lower-case form is taken
// out of the title, wherever it stands. So "Brood.PDF" gains no second ending and keeps its own in
// the title, while "menu.pdfx" is saved as "menu.pdfx.pdf" and titled "menux".
const NamingCase NAMING_CASES[] = {
    {"ending_added", "Brood", "/home/baker", "Brood.pdf", "/home/baker/Brood.pdf", "Brood"},
    {"upper_case_ending_kept", "Brood.PDF", "/home/baker", "Brood.PDF", "/home/baker/Brood.PDF",
     "Brood.PDF"},
    {"mixed_case_ending_kept", "Brood.Pdf", "/w", "Brood.Pdf", "/w/Brood.Pdf", "Brood.Pdf"},
    {"every_lower_case_ending_removed", "menu.pdf.pdf", "/w", "menu.pdf.pdf", "/w/menu.pdf.pdf",
     "menu"},
    {"ending_removed_inside_the_name", "menu.pdfx", "/w", "menu.pdfx.pdf", "/w/menu.pdfx.pdf",
     "menux"},
    {"ending_alone", ".pdf", "/w", ".pdf", "/w/.pdf", ""},
    {"three_blanks", "   ", "/w", "   .pdf", "/w/   .pdf", "   "},
    {"blanks_around_kept", " Brood ", "/w", " Brood .pdf", "/w/ Brood .pdf", " Brood "},
    {"accented_name", "Crème brûlée", "/w", "Crème brûlée.pdf", "/w/Crème brûlée.pdf",
     "Crème brûlée"},
    {"subfolder", "sub/menu", "/w", "sub/menu.pdf", "/w/sub/menu.pdf", "sub/menu"},
    {"absolute_name_unchanged", "/tmp/out/Brood", "/w", "/tmp/out/Brood.pdf", "/tmp/out/Brood.pdf",
     "/tmp/out/Brood"},
    {"root_working_dir", "Brood", "/", "Brood.pdf", "/Brood.pdf", "Brood"},
};

class PdfNaming : public ::testing::TestWithParam<NamingCase> {};

TEST_P(PdfNaming, FileNamePathAndTitle) {
    const NamingCase& c = GetParam();
    const PdfTarget target =
        pdf_target(QString::fromUtf8(c.typed), WorkingFolder{QString::fromUtf8(c.working_dir)});
    EXPECT_EQ(target.file_name, QString::fromUtf8(c.file_name));
    EXPECT_EQ(target.path, QString::fromUtf8(c.path));
    EXPECT_EQ(target.write_path, target.path);
    EXPECT_EQ(target.title, QString::fromUtf8(c.title));
}

INSTANTIATE_TEST_SUITE_P(Cases, PdfNaming, ::testing::ValuesIn(NAMING_CASES),
                         [](const auto& info) { return info.param.name; });

// In a working folder deleted since, the boxes name the path the folder had
// while the write goes to the folder the program is in; an absolute name is
// written where it says.
TEST(PdfNaming, InADeletedWorkingFolderTheWriteGoesToTheFolderItself) {
    const WorkingFolder gone{QStringLiteral("/home/baker/gone"), true};
    const PdfTarget brood = pdf_target(QStringLiteral("Brood"), gone);
    EXPECT_EQ(brood.path, "/home/baker/gone/Brood.pdf");
    EXPECT_EQ(brood.write_path, "./Brood.pdf");
    const PdfTarget elsewhere = pdf_target(QStringLiteral("/tmp/Brood"), gone);
    EXPECT_EQ(elsewhere.path, "/tmp/Brood.pdf");
    EXPECT_EQ(elsewhere.write_path, "/tmp/Brood.pdf");
}

} // namespace
