#include "data/data_file.h"
#include "data/message_text.h"
#include "data/reference_data.h"

#include "support/process.h"
#include "support/qt_printers.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace panuvo;
using panuvo::testing::ProcessResult;
using panuvo::testing::TempDir;

namespace {

// The Dutch name is the attribute and has no translation element; the other two files refer to the
// ingredient by it. The raw strings need their ~ delimiter because (ml)" would end a plain raw
// string.
const QByteArray CATALOGUE = R"~(<c><ingredient name="Melk (ml)"><translations>
  <translation lang="FR">Lait (ml)</translation><translation lang="EN">Milk (ml)</translation>
  <translation lang="DE">Milch (ml)</translation><translation lang="ES">Leche (ml)</translation>
  <translation lang="IT">Latte (ml)</translation></translations></ingredient></c>)~";
// The factor is given under the Dutch name, yet the first test finds it under "Milk (ml)" in the
// English table, so this file depends on the catalogue's translations.
const QByteArray CONVERSIONS = R"~(<t><ingredient name="Melk (ml)"><conversion factor="1.03"/>
  </ingredient></t>)~";
const QByteArray RECIPES = R"~(<b><recipe name="Pap"><translations>
  <translation lang="EN">Porridge</translation></translations>
  <ingredients><ingredient name="Melk (ml)" amount="250"/></ingredients></recipe></b>)~";

// GoogleTest builds a new fixture object for each test, so files spoiled by one test do not reach
// the next.
class StartupFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("Panuvo1.xml", CATALOGUE);
        dir.write("Panuvo3.xml", CONVERSIONS);
        dir.write("Panuvo2.xml", RECIPES);
    }
    // ASSERT macros cannot be used in a function that returns a value. A load that succeeds is
    // therefore recorded as a failure of the test, and an empty StartupFailure goes back for the
    // caller to compare.
    StartupFailure failure() {
        auto result = load_reference_data(dir.path());
        if (result.ok()) {
            ADD_FAILURE() << "the data loaded";
            return {};
        }
        return result.failure();
    }
    TempDir dir;
};

} // namespace

TEST_F(StartupFiles, LoadsTheThreeFilesIntoTheTables) {
    auto result = load_reference_data(dir.path());
    ASSERT_TRUE(result.ok()) << result.error().toStdString();
    const ReferenceData& data = result.value();
    EXPECT_EQ(data.INGREDIENTS[index_of(Lang::DE)], QStringList({"Milch (ml)"}));
    // Neither language is Dutch, so this shows that the maps translate directly between two
    // translated languages.
    EXPECT_EQ(data.INGREDIENT_MAPS.translate(Lang::FR, Lang::ES, "Lait (ml)"), "Leche (ml)");
    EXPECT_EQ(data.CONVERSIONS[index_of(Lang::EN)].value("Milk (ml)"), 1.03);
    // The recipe has no NL translation; "Pap" comes from its name attribute.
    EXPECT_EQ(data.RECIPE_MAPS.translate(Lang::EN, Lang::NL, "Porridge"), "Pap");
    EXPECT_EQ(data.RECIPES.value("Pap").lines().size(), 1u);
}

// Both files are bad, so the name in the failure tells which was read first and that the load
// stopped there.
TEST_F(StartupFiles, MissingConversionTableStopsBeforeTheRecipeBook) {
    QFile::remove(dir.file("Panuvo3.xml"));
    QFile::remove(dir.file("Panuvo2.xml"));
    dir.write("Panuvo2.xml", "not even xml"); // would fail too, if it were read
    const StartupFailure f = failure();
    EXPECT_EQ(f.file, "Panuvo3.xml");
    // The message is built as "Error loading ", the file, ": " and the description, which here
    // holds the absolute path.
    EXPECT_EQ(f.message(), "Error loading Panuvo3.xml: File not found at " +
                               QDir(dir.path()).absoluteFilePath("Panuvo3.xml"));
}

TEST_F(StartupFiles, EmptyOrBrokenFilesGiveParseErrors) {
    for (const QByteArray& content : {QByteArray(), QByteArray("<c><ingredient></c>")}) {
        dir.write("Panuvo1.xml", content);
        const StartupFailure f = failure();
        EXPECT_EQ(f.file, "Panuvo1.xml");
        EXPECT_TRUE(f.description.startsWith("Parse error: ")) << f.description.toStdString();
        EXPECT_TRUE(f.description.contains("line 1")) << f.description.toStdString();
    }
}

// The root's own name is not checked and unknown children are passed over, so such a folder loads
// without an error.
TEST_F(StartupFiles, RootWithoutMatchingChildrenGivesEmptyTables) {
    for (const char* name : {"Panuvo1.xml", "Panuvo3.xml", "Panuvo2.xml"})
        dir.write(name, "<anything><other/></anything>");
    auto result = load_reference_data(dir.path());
    ASSERT_TRUE(result.ok()) << result.error().toStdString();
    EXPECT_TRUE(result.value().INGREDIENTS[0].isEmpty());
    EXPECT_TRUE(result.value().RECIPES.isEmpty());
}

// Root reads every file whatever its mode, so a probe reads the folder as a
// user without privileges. It runs from a copy in the folder: the build
// folder may be private to its owner.
TEST_F(StartupFiles, UnreadableFileIsPermissionDenied) {
    const QString probe = dir.file("load_probe");
    ASSERT_TRUE(QFile::copy(PANUVO_LOAD_PROBE, probe));
    // This is mode 0644. The group and others need the read bit, because the probe runs as neither
    // root nor the files' owner.
    const auto readable = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                          QFileDevice::ReadGroup | QFileDevice::ReadOther;
    for (const char* name : {"Panuvo1.xml", "Panuvo3.xml", "Panuvo2.xml"})
        QFile::setPermissions(dir.file(name), readable);
    QFile::setPermissions(probe, readable | QFileDevice::ExeOwner | QFileDevice::ExeGroup |
                                     QFileDevice::ExeOther);
    // File modes alone do not suffice: the other user must also be able to enter the folder.
    panuvo::testing::open_to_everyone(dir.path());
    // The sanitizers' suppression file may lie where that user cannot read
    // it, and a suppression file that cannot be read ends the program.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LSAN_OPTIONS"));

    // This run is the control: the same probe loads the folder while the files are readable, so
    // the refusal below can come only from the changed mode.
    const ProcessResult readable_run = panuvo::testing::run_unprivileged(probe, {dir.path()}, env);
    ASSERT_TRUE(readable_run.finished) << readable_run.output.toStdString();
    EXPECT_EQ(readable_run.output, "loaded\n");

    QFile::setPermissions(dir.file("Panuvo2.xml"), QFileDevice::WriteOwner);
    const ProcessResult refused_run = panuvo::testing::run_unprivileged(probe, {dir.path()}, env);
    ASSERT_TRUE(refused_run.finished) << refused_run.output.toStdString();
    EXPECT_EQ(refused_run.output, "Error loading Panuvo2.xml: Permission denied\n");
    EXPECT_EQ(refused_run.exit_code, 1);
}

// Without a file descriptor left the open fails for another reason than
// permission, which the description names.
TEST_F(StartupFiles, OtherRefusedOpensNameTheSystemsReason) {
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit none = saved;
    // Only the soft limit drops to 0. The hard limit stays, so the process may raise the soft one
    // again without privileges. Descriptors already open keep working.
    none.rlim_cur = 0;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
    const Result<XmlDocument> root = read_data_file(dir.path(), "Panuvo1.xml");
    // The limit is restored before the result is checked; otherwise a failed check would leave the
    // test, and later tests in this process, unable to open files.
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &saved), 0);
    ASSERT_FALSE(root.ok());
    EXPECT_EQ(root.error(), "Cannot open " + dir.file("Panuvo1.xml") + ": Too many open files");
}

TEST_F(StartupFiles, FolderInPlaceOfAFileIsRefusedClearly) {
    // mkdir fails while a file of that name exists, so the file has to go first.
    QFile::remove(dir.file("Panuvo3.xml"));
    QDir(dir.path()).mkdir("Panuvo3.xml");
    const StartupFailure f = failure();
    EXPECT_EQ(f.description, "Not a regular file: " + dir.file("Panuvo3.xml"));
}

// The amount "veel" is no number, but the XML is well-formed: the failure arises after parsing and
// must still name the file.
TEST_F(StartupFiles, InvalidValuesInsideAWellFormedFileNameTheFile) {
    dir.write("Panuvo2.xml", R"~(<b><recipe name="Pap"><ingredients>
        <ingredient name="Melk (ml)" amount="veel"/></ingredients></recipe></b>)~");
    EXPECT_EQ(failure().file, "Panuvo2.xml");
}

TEST_F(StartupFiles, OverlongNameStopsStartUpNamingTheFileEntryAndLine) {
    dir.write("Panuvo1.xml", "<c>\n<ingredient name=\"Melk (ml)\"><translations>\n"
                             "<translation lang=\"EN\">" +
                                 QByteArray(1 << 20, 'M') +
                                 "</translation></translations></ingredient></c>");
    const StartupFailure f = failure();
    EXPECT_EQ(f.message(), "Error loading Panuvo1.xml: The EN ingredient name \"" +
                               QString(MAX_QUOTED_CHARS, u'M') +
                               "…\" (line 2, column 0) is longer than 200 characters");
}

// The reader's message may quote the document, control characters and all.
TEST_F(StartupFiles, ParseErrorsShowInvisibleCharactersByTheirCode) {
    dir.write("Panuvo3.xml", "<?pi\x01 ?><t/>");
    const StartupFailure f = failure();
    EXPECT_EQ(f.file, "Panuvo3.xml");
    EXPECT_TRUE(f.description.startsWith("Parse error: ")) << f.description.toStdString();
    // Applying visible_text again must change nothing, which shows that the description was
    // already converted.
    EXPECT_EQ(f.description, visible_text(f.description)) << f.description.toStdString();
}

// A catalogue in windows-1252 with a byte that the code page leaves
// undefined stops start-up, where it would put U+0081 into a name.
TEST_F(StartupFiles, ByteUndefinedInTheDeclaredEncodingStopsStartUp) {
    dir.write("Panuvo1.xml", "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n"
                             "<c><ingredient name=\"Cr\xE8me\x81\"/></c>");
    EXPECT_EQ(failure().message(), "Error loading Panuvo1.xml: Parse error: not well-formed "
                                   "(invalid token) (line 2, column 26)");
}

// A disk that fails part way through a file: the reads before the bad
// sector give their bytes, the next one fails. The failed read is the
// reason, not the parse error that the bytes cut short would give.
TEST_F(StartupFiles, AFailedReadIsTheReasonAlsoAfterBytesWereRead) {
    const QString catalogue = QFileInfo(dir.file("Panuvo1.xml")).canonicalFilePath();
    const QString read_error =
        "Error loading Panuvo1.xml: Cannot read " + catalogue + ": Input/output error\n";
    const struct {
        const char* good_bytes;
        QString output;
    } cases[] = {
        {"0", read_error},
        {"100", read_error},
        {"1000000", "loaded\n"}, // the whole file, then its end
    };
    for (const auto& c : cases) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LD_PRELOAD", PANUVO_READ_FAULT_PRELOAD);
        env.insert("PANUVO_FAULTY_FILE", catalogue);
        env.insert("PANUVO_GOOD_BYTES", c.good_bytes);
        // The sanitizers' runtime would insist on coming first.
        const QString asan = env.value("ASAN_OPTIONS");
        env.insert("ASAN_OPTIONS", asan + (asan.isEmpty() ? "" : ":") + "verify_asan_link_order=0");
        const ProcessResult run =
            panuvo::testing::run_process(PANUVO_LOAD_PROBE, {dir.path()}, env);
        ASSERT_TRUE(run.finished) << run.output.toStdString();
        EXPECT_EQ(run.output, c.output) << c.good_bytes;
        EXPECT_EQ(run.exit_code, c.output == read_error ? 1 : 0) << c.good_bytes;
    }
}
