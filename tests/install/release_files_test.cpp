// What the package installs beside the program for the system to read: the
// AppStream metainfo that software centres list, the manual page, and the
// copyright and changelog; each carries the version the build was made with.

#include "install/installed_tree.h"
#include "support/process.h"
#include "support/qt_printers.h"
#include "texts/language.h"

#include <QFile>
#include <QMultiHash>
#include <QProcess>
#include <QSet>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace panuvo::testing {
namespace {

const QString VERSION = QStringLiteral(PANUVO_VERSION);
// These paths are relative to the prefix, to be resolved by staged_tree().path().
const QString METAINFO = QStringLiteral("share/metainfo/org.panuvo.Panuvo.metainfo.xml");
const QString MAN_PAGE = QStringLiteral("share/man/man1/panuvo.1.gz");
const QString DOC_DIR = QStringLiteral("share/doc/panuvo/");

// The exit code stays -1 unless the tool ran to a normal end, so a check for 0 also catches one
// that did not start, crashed or ran out of time.
struct Output {
    int exit_code = -1;
    QString out;
    QString err;
};

// Runs a tool to its end with its standard error apart: renderers print the
// page on one and their warnings on the other.
Output run_split(const QString& program, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A fixed width and locale keep the rendered page, its headings and the messages the same
    // whatever the user's terminal and language are.
    env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    Output output;
    // waitForFinished() is also false when the program could not be started. Output read so far is
    // dropped then, and the caller gets the defaults.
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit)
        return output;
    output.exit_code = process.exitCode();
    output.out = QString::fromUtf8(process.readAllStandardOutput());
    output.err = QString::fromUtf8(process.readAllStandardError());
    return output;
}

// A file that cannot be opened reads as empty text, so callers notice it only through their checks
// on the contents.
QString contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The exit code is not passed on; if gzip cannot run, the text is empty and the caller's
// comparison fails.
QString gunzipped(const QString& path) {
    return run_split(QStringLiteral("gzip"), {QStringLiteral("-dc"), path}).out;
}

// The text of every element without children, and every attribute's value,
// of an XML file, keyed "element", "element[lang]" for a text in another
// language, and "element@attribute".
QMultiHash<QString, QString> read_xml(const QString& path) {
    QFile file(path);
    QMultiHash<QString, QString> values;
    if (!file.open(QIODevice::ReadOnly))
        return values;
    QXmlStreamReader xml(&file);
    // One key for each element still open, the innermost last. The reader reports start and end
    // tags in balance, so last() and removeLast() below always have an entry to work on.
    QStringList open;
    QString text;
    bool leaf = false;
    // atEnd() also turns true on a parse error, so a malformed file ends the loop; the check after
    // it then fails the test, and the values read so far are still returned.
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QString name = xml.name().toString();
            for (const QXmlStreamAttribute& attribute : xml.attributes())
                values.insert(name + u'@' + attribute.qualifiedName().toString(),
                              attribute.value().toString());
            const QString lang = xml.attributes().value(QStringLiteral("xml:lang")).toString();
            open << (lang.isEmpty() ? name : name + u'[' + lang + u']');
            text.clear();
            // Holds until a child closes. In "<p>a <em>b</em></p>" the end of em stores "b" and
            // clears the flag, so the end of p stores nothing, and "a" is lost.
            leaf = true;
        } else if (token == QXmlStreamReader::Characters) {
            // Appended, because the reader may deliver one text in several pieces.
            text += xml.text();
        } else if (token == QXmlStreamReader::EndElement) {
            if (leaf)
                values.insert(open.last(), text.simplified());
            leaf = false;
            open.removeLast();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return values;
}

class ReleaseFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(staged_tree().ok()) << staged_tree().install().output.toStdString();
    }
};

TEST_F(ReleaseFiles, MetainfoPassesAppStreamValidation) {
    const QString appstreamcli = find_tool(QStringLiteral("appstreamcli"));
    ASSERT_FALSE(appstreamcli.isEmpty());
    // The file alone, and the tree as installed, where the launchable must
    // name the menu entry beside it.
    const QStringList checks[] = {
        {QStringLiteral("validate"), QStringLiteral("--no-net"), staged_tree().path(METAINFO)},
        {QStringLiteral("validate-tree"), QStringLiteral("--no-net"),
         staged_tree().path(QStringLiteral("."))},
    };
    for (const QStringList& check : checks) {
        SCOPED_TRACE(check.front().toStdString());
        const ProcessResult result = run_process(appstreamcli, check);
        EXPECT_TRUE(result.finished && result.exit_code == 0) << result.output.toStdString();
        // A zero exit code is not enough: a single hint at one of these levels, even a mere
        // information, fails the check.
        for (const char* level : {"E: ", "W: ", "I: "})
            EXPECT_FALSE(result.output.contains(QString::fromLatin1(level)))
                << result.output.toStdString();
    }
}

TEST_F(ReleaseFiles, MetainfoNamesTheProgramItsEntryAndThisRelease) {
    const auto info = read_xml(staged_tree().path(METAINFO));
    const std::pair<const char*, const char*> expected[] = {
        {"id", "org.panuvo.Panuvo"},
        {"name", "Panuvo"},
        {"project_license", "MIT"},
        {"metadata_license", "MIT"},
        {"launchable", "org.panuvo.Panuvo.desktop"},
        {"launchable@type", "desktop-id"},
        {"binary", "panuvo"},
        {"content_rating@type", "oars-1.1"},
    };
    // For a key that occurs several times value() returns the one inserted last, so a second
    // "name" element further down the file would be compared instead of the first.
    for (const auto& [key, value] : expected)
        EXPECT_EQ(info.value(QString::fromLatin1(key)).toStdString(), value) << key;
    // The whole list is compared, so the file must hold exactly one release, that of this build;
    // keeping an older one beside it would fail.
    EXPECT_EQ(info.values(QStringLiteral("release@version")), QStringList{VERSION});
}

TEST_F(ReleaseFiles, MetainfoSummaryAndDescriptionInEveryLanguage) {
    const auto info = read_xml(staged_tree().path(METAINFO));
    QSet<QString> summaries;
    for (const Lang lang : LANGUAGES) {
        // English is the untranslated text.
        const QString suffix = lang == Lang::EN ? QString() : u'[' + code_of(lang).toLower() + u']';
        SCOPED_TRACE(code_of(lang).toStdString());
        EXPECT_FALSE(info.value(QStringLiteral("summary") + suffix).isEmpty());
        summaries.insert(info.value(QStringLiteral("summary") + suffix));
        EXPECT_EQ(info.values(QStringLiteral("p") + suffix).size(), lang == Lang::EN ? 3 : 2);
    }
    // A text left in another language would make two of them equal.
    EXPECT_EQ(summaries.size(), qsizetype(LANGUAGE_COUNT));
}

TEST_F(ReleaseFiles, ManualPageRendersWithoutWarnings) {
    // groff on the page as the build writes it, man on the installed one.
    const Output groff =
        run_split(QStringLiteral("groff"),
                  {QStringLiteral("-ww"), QStringLiteral("-z"), QStringLiteral("-man"),
                   BUILD_DIR + QStringLiteral("/release/panuvo.1")});
    EXPECT_EQ(groff.exit_code, 0);
    EXPECT_EQ(groff.out + groff.err, QString());
    const Output man = run_split(QStringLiteral("man"),
                                 {QStringLiteral("--warnings"), QStringLiteral("--local-file"),
                                  staged_tree().path(MAN_PAGE)});
    EXPECT_EQ(man.exit_code, 0);
    EXPECT_EQ(man.err, QString());
    for (const char* heading :
         {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "FILES", "EXIT STATUS"})
        EXPECT_TRUE(man.out.contains(u'\n' + QString::fromLatin1(heading) + u'\n')) << heading;
    for (const char* file : {"/usr/lib/panuvo/", "Panuvo1.xml", "Panuvo2.xml", "Panuvo3.xml"})
        EXPECT_TRUE(man.out.contains(QString::fromLatin1(file))) << file;
    EXPECT_TRUE(man.out.contains(QStringLiteral("Panuvo ") + VERSION)) << man.out.toStdString();
    // The program's own options and the Qt options its help names.
    const qsizetype options_start = man.out.indexOf(QStringLiteral("\nOPTIONS\n"));
    const QString options =
        man.out.mid(options_start, man.out.indexOf(QStringLiteral("\nFILES\n")) - options_start);
    for (const char* option : {"-h, --help", "-v, --version", "-platform", "-display", "-style"})
        EXPECT_TRUE(options.contains(QStringLiteral("\n       ") + QString::fromLatin1(option)))
            << option << " in\n"
            << options.toStdString();
}

// The Debian changelog of every release, the newest, this one, first.
TEST_F(ReleaseFiles, ChangelogBeginsWithTheEntryOfThisVersion) {
    const QString changelog =
        gunzipped(staged_tree().path(DOC_DIR + QStringLiteral("changelog.gz")));
    EXPECT_TRUE(changelog.startsWith(QStringLiteral("panuvo (") + VERSION + QStringLiteral(") ")))
        << changelog.toStdString();
    EXPECT_EQ(changelog, contents(QStringLiteral(PANUVO_SOURCE_DIR "/debian/changelog")));
}

// The machine-readable format, with the licence's whole text from LICENSE.
TEST_F(ReleaseFiles, CopyrightNamesTheMitLicenceWithItsText) {
    const QString copyright = contents(staged_tree().path(DOC_DIR + QStringLiteral("copyright")));
    EXPECT_TRUE(copyright.startsWith(QStringLiteral(
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")));
    EXPECT_TRUE(copyright.contains(QStringLiteral("\nFiles: *\nCopyright: 2026 The Panuvo "
                                                  "developers\nLicense: MIT\n")));
    QString text = contents(QStringLiteral(PANUVO_SOURCE_DIR "/LICENSE"));
    // Starts at the permission text, leaving out whatever LICENSE has before it.
    text = text.mid(text.indexOf(QStringLiteral("Permission is hereby granted")));
    // Puts the text in the form of a control field: "a\n\nb" becomes "a\n.\nb" and then "a\n .\n
    // b". The order matters, since indenting first would put a blank between the two newlines and
    // leave no pair to find.
    text.replace(QStringLiteral("\n\n"), QStringLiteral("\n.\n"))
        .replace(u'\n', QStringLiteral("\n "));
    // The literal supplies the first line's indent, and trimming removes the one left after the
    // last newline. The licence must close the file.
    EXPECT_TRUE(copyright.endsWith(QStringLiteral("\nLicense: MIT\n ") + text.trimmed() + u'\n'))
        << copyright.toStdString();
}

} // namespace
} // namespace panuvo::testing
