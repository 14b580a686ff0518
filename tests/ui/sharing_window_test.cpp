#include "app_fixture.h"

#include "support/file_size_limit.h"
#include "support/temp_dir.h"
#include "worksheet/total_decision.h"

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
    // The folder to return to is read before the switch; afterwards currentPath() would already
    // give the temporary one.
    void SetUp() override {
        AppFixture::SetUp();
        previous_dir = QDir::currentPath();
        QDir::setCurrent(dir.path());
    }
    // The process leaves the temporary folder here, while `dir` still exists, since members are
    // destroyed only after TearDown. Printed PDFs lie outside `dir`, so they are removed one by
    // one from the paths the desktop recorded.
    void TearDown() override {
        QDir::setCurrent(previous_dir);
        for (const QString& path : desktop.opened_files)
            QFile::remove(path);
        AppFixture::TearDown();
    }
    QString previous_dir;
    TempDir dir;
};

// Looks at the first five bytes only. A missing, unreadable or shorter file gives false, so a true
// result also proves that the file exists.
bool is_pdf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
}

// A file that cannot be opened reads as empty, so a comparison tells something only when the
// expected bytes are not empty.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Gives bare names, not paths, and includes hidden entries, so a half-written leftover under a
// dotted name would show up as well.
QStringList entries(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The system's folder for temporary files is `path` while it lives.
class TemporaryFolder {
public:
    // The old value is saved in the initializer, before the body overwrites it. On Unix
    // QDir::tempPath() reads TMPDIR at each call, so the change takes effect at once.
    explicit TemporaryFolder(const QString& path) : previous_(qgetenv("TMPDIR")) {
        qputenv("TMPDIR", QFile::encodeName(path));
    }
    ~TemporaryFolder() { qputenv("TMPDIR", previous_); }

private:
    QByteArray previous_;
};

// A failure box is built as SAVE_FAILED, the path, the reason, then the outcome: KEPT when an
// older file stood under that name, NO_FILE when there was none.
const QString SAVE_FAILED = "Le PDF n'a pas pu être enregistré :\n";
const QString TOO_LARGE = "\nLe fichier est trop volumineux pour être écrit ici.";
const QString KEPT = "\nL'ancien fichier est resté inchangé.";
const QString NO_FILE = "\nAucun fichier n'a été écrit sous ce nom.";

} // namespace

TEST_F(Sharing, MailHandsTheDraftToTheDesktop) {
    app->set_language(Lang::EN);
    QTest::mouseClick(app->mail_btn, Qt::LeftButton);
    ASSERT_EQ(desktop.opened_urls.size(), 1u);
    // Decoded, the body is a line break followed by "Total weight : 0 g": an untouched sheet adds
    // no ingredient lines.
    EXPECT_EQ(desktop.opened_urls[0],
              "mailto:?subject=recipe&body=%0ATotal%20weight%20%3A%200%20g");
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Sharing, RefusedMailDraftIsReportedInTheUsersLanguage) {
    // Statuses 3 and 4 are those xdg-open uses for a missing program and for a failed action; each
    // has a sentence of its own, as has an opener that never started.
    const std::pair<HandOverFailure, const char*> cases[] = {
        {{HandOverFailure::Kind::exit_status, 3}, "Aucun programme de messagerie n'a été trouvé."},
        {{HandOverFailure::Kind::exit_status, 4},
         "L'application choisie par le bureau n'a pas pu l'ouvrir."},
        {{HandOverFailure::Kind::not_started},
         "Le programme d'ouverture du bureau (xdg-open) n'a pas pu être lancé."}};
    for (const auto& [failure, reason] : cases) {
        // Emptied each round, so that the count of one below speaks for the current refusal alone.
        dialogs.shown.clear();
        desktop.url_refusal = failure;
        QTest::mouseClick(app->mail_btn, Qt::LeftButton);
        ASSERT_EQ(dialogs.shown.size(), 1u) << reason;
        EXPECT_EQ(dialogs.shown[0].kind, "error");
        EXPECT_EQ(dialogs.shown[0].title, "Erreur");
        EXPECT_EQ(dialogs.shown[0].message,
                  "Le brouillon du message n'a pas pu être ouvert. " + QString::fromUtf8(reason));
    }
}

TEST_F(Sharing, PdfIsSavedInTheWorkingDirectoryAndConfirmed) {
    type("Farine (g)", "500");
    // The second round saves over the file of the first: it must replace it without a further
    // question and confirm with the same words.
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
    // One answer for each call below, in order: nullopt is a cancelled prompt, the empty string
    // one accepted without text. Both actions meet both cases.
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
    // The relative name is resolved against the working directory, and missing folders on the way
    // are not created.
    dialogs.answers.push_back("no/such/folder/Brood");
    app->generate_pdf();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, "error");
    EXPECT_EQ(dialogs.shown[0].title, "Erreur");
    EXPECT_TRUE(dialogs.shown[0].message.contains(dir.path() + "/no/such/folder/Brood.pdf"));
    EXPECT_TRUE(dialogs.shown[0].message.endsWith("\nLe dossier n'existe pas." + NO_FILE));
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/no/such/folder/Brood.pdf"));
}

TEST_F(Sharing, PrintWritesATemporaryPdfForTheViewer) {
    dialogs.answers = {"Brood.pdf", "Brood.pdf"};
    QTest::mouseClick(app->print_btn, Qt::LeftButton);
    QTest::mouseClick(app->print_btn, Qt::LeftButton);
    EXPECT_EQ(dialogs.prompts.first(), "Print|Entrez le titre de la recette :");
    ASSERT_EQ(desktop.opened_files.size(), 2);
    // The same title twice still gives two files, so a second print does not overwrite a PDF the
    // viewer may have open.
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
    desktop.refusal = HandOverFailure{HandOverFailure::Kind::exit_status, 4};
    dialogs.answers = {"Brood"};
    app->print_document();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Erreur");
    EXPECT_EQ(dialogs.shown[0].message, "Impossible d'ouvrir le PDF pour l'impression. Vérifiez "
                                        "les associations de fichiers PDF. L'application choisie "
                                        "par le bureau n'a pas pu l'ouvrir.");
    // The desktop records the path even when it refuses, which lets the test find the file and see
    // that it was not deleted.
    ASSERT_EQ(desktop.opened_files.size(), 1);
    EXPECT_TRUE(is_pdf(desktop.opened_files[0]));
}

// A desktop without an application for PDF files: the box says so in the
// current language, naming the file.
TEST_F(Sharing, PrintWithoutAnApplicationSaysSoInTheUsersLanguage) {
    desktop.refusal = HandOverFailure{HandOverFailure::Kind::exit_status, 3};
    dialogs.answers = {"Brood", "Brood"};
    app->print_document();
    app->set_language(Lang::DE);
    app->print_document();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    ASSERT_EQ(desktop.opened_files.size(), 2);
    EXPECT_TRUE(dialogs.shown[0].message.endsWith(
        "Aucune application n'a été trouvée pour ouvrir " + desktop.opened_files[0] + "."));
    EXPECT_TRUE(dialogs.shown[1].message.endsWith("Es wurde keine Anwendung gefunden, um " +
                                                  desktop.opened_files[1] + " zu öffnen."));
}

// A disk that fills up while saving: the old file keeps every byte, the box
// says why in the current language, and nothing says the PDF was saved.
TEST_F(Sharing, PdfOnAFullDiskKeepsTheOldFileAndSaysWhy) {
    QByteArray old(5000, Qt::Uninitialized);
    // Runs through the 43 characters from '0' to 'Z' and starts again: index 42 gives 'Z', index
    // 43 gives '0'. Lost or shifted bytes would therefore break the comparison.
    for (int i = 0; i < old.size(); ++i)
        old[i] = char('0' + i % 43);
    const QString path = dir.write("keep.pdf", old);
    dialogs.answers.push_back("keep");
    {
        // The old file is written before this limit starts, as its 5000 bytes would not fit, and
        // the block ends it before the checks.
        const FileSizeLimit full(64);
        QTest::mouseClick(app->pdf_btn, Qt::LeftButton);
    }
    // Compared inside EXPECT_TRUE, so a failure does not print both byte arrays.
    EXPECT_TRUE(contents(path) == old);
    EXPECT_EQ(entries(dir.path()), QStringList{"keep.pdf"});
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, "error");
    EXPECT_EQ(dialogs.shown[0].title, "Erreur");
    EXPECT_EQ(dialogs.shown[0].message, SAVE_FAILED + path + TOO_LARGE + KEPT);
}

TEST_F(Sharing, PrintOnAFullTemporaryFolderHandsNothingToTheViewer) {
    const TempDir temporary;
    // Declared after `temporary`, so it is destroyed first and TMPDIR no longer names that folder
    // when the folder object goes.
    const TemporaryFolder use(temporary.path());
    dialogs.answers = {"Brood"};
    {
        const FileSizeLimit full(64);
        QTest::mouseClick(app->print_btn, Qt::LeftButton);
    }
    EXPECT_TRUE(desktop.opened_files.isEmpty());
    EXPECT_TRUE(entries(temporary.path()).isEmpty());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, "error");
    const QString& message = dialogs.shown[0].message;
    // The middle of the file name varies from run to run, so only the start and the end of the
    // message are fixed.
    EXPECT_TRUE(message.startsWith(SAVE_FAILED + temporary.path() + "/panuvo-"))
        << message.toStdString();
    EXPECT_TRUE(message.endsWith(".pdf" + TOO_LARGE + NO_FILE)) << message.toStdString();
}

TEST_F(Sharing, PrintWithoutTemporaryFolderSaysWhy) {
    const TempDir temporary;
    const TemporaryFolder use(temporary.file("missing"));
    dialogs.answers = {"Brood"};
    app->print_document();
    EXPECT_TRUE(desktop.opened_files.isEmpty());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, "error");
    // No file was ever created, so the name still shows its XXXXXX placeholder instead of random
    // characters.
    EXPECT_EQ(dialogs.shown[0].message, SAVE_FAILED + temporary.file("missing/panuvo-XXXXXX.pdf") +
                                            "\nLe dossier n'existe pas." + NO_FILE);
}

// The working folder deleted while the program runs: the box names it by
// the path it had and says that it is gone, not that the user may not write
// there. A folder made since at that path is another folder, and gets no file.
TEST_F(Sharing, PdfInADeletedWorkingFolderSaysItNoLongerExists) {
    for (const bool made_again : {false, true}) {
        const QString gone = QStringLiteral("gone%1").arg(made_again);
        QDir(dir.path()).mkdir(gone);
        // The folder must be entered before it is removed: the process then stays in a directory
        // that no longer has a path.
        ASSERT_TRUE(QDir::setCurrent(dir.file(gone)));
        QDir(dir.path()).rmdir(gone);
        if (made_again)
            QDir(dir.path()).mkdir(gone);
        dialogs.answers.push_back("Brood");
        app->generate_pdf();
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].kind, "error");
        // The wording is "n'existe plus", unlike the "n'existe pas" for a folder that was never
        // there.
        EXPECT_EQ(dialogs.shown[0].message, SAVE_FAILED + dir.file(gone + "/Brood.pdf") +
                                                "\nLe dossier n'existe plus." + NO_FILE);
        // Matters most in the second round, where the path exists again and a save by absolute
        // path would succeed.
        EXPECT_FALSE(QFile::exists(dir.file(gone + "/Brood.pdf")));
        dialogs.shown.clear();
    }
}

// A name may hold characters that do not show: the confirmation writes them
// as code points, while the file carries the name as typed.
TEST_F(Sharing, PdfConfirmationShowsTypedControlCharactersAsCodePoints) {
    dialogs.answers.push_back(QString::fromUtf8("Brood\u202Efdp\x1b\x07"));
    app->generate_pdf();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].message,
              "PDF enregistré sous :\n" + dir.path() + "/Brood<U+202E>fdp<U+001B><U+0007>.pdf");
    EXPECT_TRUE(is_pdf(dir.file(QString::fromUtf8("Brood\u202Efdp\x1b\x07.pdf"))));
}

// A character that no font draws in the PDF is named at the end of the box,
// whether the sheet was saved or printed. One beyond U+FFFF is such a
// character on every machine: the PDF's Unicode fonts have no code for it.
TEST_F(Sharing, ConfirmationsNameTheCharactersThePdfCouldNotDraw) {
    const QString note = QString::fromUtf8("\nLe PDF affiche \uFFFD à la place des caractères "
                                           "qu'aucune police de cet ordinateur ne peut dessiner : "
                                           "U+1F600");
    // The first answer names the saved file, the second is only the title of the printed sheet.
    // The note must appear for both, though the printed file's path need not hold the character.
    dialogs.answers = {QString::fromUtf8("Brood \U0001F600"), QString::fromUtf8("\U0001F600")};
    app->generate_pdf();
    app->print_document();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].message, "PDF enregistré sous :\n" + dir.path() +
                                            QString::fromUtf8("/Brood \U0001F600.pdf") + note);
    ASSERT_EQ(desktop.opened_files.size(), 1);
    EXPECT_EQ(dialogs.shown[1].message,
              "PDF opened for printing: " + desktop.opened_files[0] + note);
}

// A sheet whose total cannot be computed shares nothing: no prompt, no file,
// no draft, the box of the total calculation each time.
TEST_F(Sharing, SheetWithATotalTooLargeToComputeIsNeitherSavedPrintedNorMailed) {
    // 1e308 is still a finite double, the largest being about 1.8e308, so the amount itself is a
    // number and it is the total that gets refused.
    type("Lait (ml)", "1e308");
    // Answers stand ready although no prompt may come: if one did, a PDF would be written and the
    // checks on prompts and files would fail.
    dialogs.answers = {"Brood", "Brood"};
    QTest::mouseClick(app->pdf_btn, Qt::LeftButton);
    QTest::mouseClick(app->print_btn, Qt::LeftButton);
    QTest::mouseClick(app->mail_btn, Qt::LeftButton);
    ASSERT_EQ(dialogs.shown.size(), 3u);
    for (const auto& shown : dialogs.shown) {
        EXPECT_EQ(shown.kind, "error");
        EXPECT_EQ(shown.title, "Erreur");
        EXPECT_EQ(shown.message, total_too_large(Lang::FR));
    }
    // No prompt at all means the total is checked before a name is asked for, not after.
    EXPECT_TRUE(dialogs.prompts.isEmpty());
    EXPECT_TRUE(entries(dir.path()).isEmpty());
    EXPECT_TRUE(desktop.opened_files.isEmpty());
    EXPECT_TRUE(desktop.opened_urls.empty());
}
