#include "app_fixture.h"

#include "support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

using namespace panuvo;
using namespace panuvo::testing;

namespace {

// Runs each test in a temporary working directory.
class Sharing : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        previous_dir = QDir::currentPath();
        QDir::setCurrent(dir.path());
    }
    void TearDown() override {
        QDir::setCurrent(previous_dir);
        for (const QString& path : desktop.opened_files)
            QFile::remove(path);
        AppFixture::TearDown();
    }
    QString previous_dir;
    TempDir dir;
};

bool is_pdf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
}

} // namespace

TEST_F(Sharing, MailHandsTheDraftToTheDesktop) {
    app->set_language(Lang::EN);
    QTest::mouseClick(app->mail_btn, Qt::LeftButton);
    ASSERT_EQ(desktop.opened_urls.size(), 1u);
    EXPECT_EQ(desktop.opened_urls[0],
              "mailto:?subject=recipe&body=%0ATotal%20weight%20%3A%200%20g");
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Sharing, PdfIsSavedInTheWorkingDirectoryAndConfirmed) {
    type("Farine (g)", "500");
    for (int time = 0; time < 2; ++time) {
        dialogs.answers.push_back("Brood");
        QTest::mouseClick(app->pdf_btn, Qt::LeftButton);
    }
    EXPECT_EQ(dialogs.prompts.first(), "PDF|Entrez le nom du fichier PDF :");
    const QString path = QDir(dir.path()).filePath("Brood.pdf");
    EXPECT_TRUE(is_pdf(path));
    ASSERT_EQ(dialogs.shown.size(), 2u);
    for (const auto& shown : dialogs.shown) {
        EXPECT_EQ(shown.kind, "info");
        EXPECT_EQ(shown.title, "PDF");
        EXPECT_EQ(shown.message, "PDF enregistré sous :\n" + path);
    }
}

TEST_F(Sharing, CancelledOrEmptyPromptsEndSilently) {
    dialogs.answers = {std::nullopt, QString(), std::nullopt, QString()};
    app->generate_pdf();
    app->generate_pdf();
    app->print_document();
    app->print_document();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(desktop.opened_files.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(Sharing, PdfThatCannotBeWrittenIsReportedNotConfirmed) {
    dialogs.answers.push_back("no/such/folder/Brood");
    app->generate_pdf();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, "error");
    EXPECT_EQ(dialogs.shown[0].title, "Erreur");
    EXPECT_TRUE(dialogs.shown[0].message.contains(dir.path() + "/no/such/folder/Brood.pdf"));
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/no/such/folder/Brood.pdf"));
}

TEST_F(Sharing, PrintWritesATemporaryPdfForTheViewer) {
    dialogs.answers = {"Brood.pdf", "Brood.pdf"};
    QTest::mouseClick(app->print_btn, Qt::LeftButton);
    QTest::mouseClick(app->print_btn, Qt::LeftButton);
    EXPECT_EQ(dialogs.prompts.first(), "Print|Entrez le titre de la recette :");
    ASSERT_EQ(desktop.opened_files.size(), 2);
    EXPECT_NE(desktop.opened_files[0], desktop.opened_files[1]);
    for (const QString& path : desktop.opened_files) {
        EXPECT_TRUE(path.endsWith(".pdf"));
        EXPECT_TRUE(path.startsWith(QDir::tempPath()));
        EXPECT_TRUE(is_pdf(path)) << path.toStdString();
    }
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].title, "Print");
    EXPECT_EQ(dialogs.shown[0].message, "PDF opened for printing: " + desktop.opened_files[0]);
}

TEST_F(Sharing, RefusedPrintShowsTheFailureAndKeepsTheFile) {
    desktop.refusal = "no viewer";
    dialogs.answers = {"Brood"};
    app->print_document();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Erreur");
    EXPECT_EQ(dialogs.shown[0].message, "Impossible d'ouvrir le PDF pour l'impression. Vérifiez "
                                        "les associations de fichiers PDF. no viewer");
    ASSERT_EQ(desktop.opened_files.size(), 1);
    EXPECT_TRUE(is_pdf(desktop.opened_files[0]));
}
