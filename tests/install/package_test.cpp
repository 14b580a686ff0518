// The Debian package that cpack builds from the install rules: its files
// and its control fields, read back with dpkg-deb.

#include "install/built_package.h"
#include "support/process.h"
#include "support/qt_printers.h"

#include <QLibraryInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace panuvo::testing {
namespace {

// With a single field name, dpkg-deb prints the bare value without its "Name:" label. Trimming
// drops the final newline, so the tests can compare the result with a literal.
QString field(const QString& name) {
    return run_ok(QStringLiteral("dpkg-deb"),
                  {QStringLiteral("--field"), built_package().deb, name})
        .trimmed();
}

// The package names of a Depends field, without versions or alternatives.
QStringList package_names(const QString& depends) {
    // The first alternative takes out a bracketed version with the blanks before it, the second
    // everything from the first "|" on. "a (>= 1.2) | b" thus becomes "a": only the preferred
    // package of a group of alternatives counts.
    static const QRegularExpression version(QStringLiteral("\\s*\\(.*?\\)|\\s*\\|.*"));
    QStringList names;
    // An empty field gives an empty list. The item is copied because remove() edits the string in
    // place.
    for (const QString& item : depends.split(u',', Qt::SkipEmptyParts))
        names << QString(item).remove(version).trimmed();
    return names;
}

class DebianPackage : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests below never run dpkg-shlibdeps themselves: it is what cpack calls to work out
        // library dependencies. Looking for the tools first names a missing one plainly.
        for (const char* tool : {"dpkg-deb", "dpkg-shlibdeps"})
            ASSERT_FALSE(find_tool(QString::fromLatin1(tool)).isEmpty()) << tool;
        ASSERT_FALSE(built_package().deb.isEmpty()) << built_package().build.output.toStdString();
    }
};

TEST_F(DebianPackage, HoldsTheInstalledTreeUnderUsr) {
    QStringList files;
    const QString listing =
        run_ok(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), built_package().deb});
    // A line reads like tar's verbose listing: mode, owner/group, size, date, time, then the path
    // from column 5 on. Joining the rest again keeps a link whole, as in "./usr/bin/panuvo ->
    // ../lib/panuvo/panuvo".
    for (const QString& line : listing.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList columns = line.split(u' ', Qt::SkipEmptyParts);
        // value() yields an empty string for a missing column, so a short line fails the check
        // instead of reading past the list.
        EXPECT_EQ(columns.value(1), u"root/root") << line.toStdString();
        // Directories must belong to root too, but are left out of the comparison.
        if (!columns.value(0).startsWith(u'd'))
            files << columns.mid(5).join(u' ');
    }
    QStringList expected{
        QStringLiteral("./usr/bin/panuvo -> ../lib/panuvo/panuvo"),
        QStringLiteral("./usr/lib/panuvo/Panuvo1.xml"),
        QStringLiteral("./usr/lib/panuvo/Panuvo2.xml"),
        QStringLiteral("./usr/lib/panuvo/Panuvo3.xml"),
        QStringLiteral("./usr/lib/panuvo/panuvo"),
        QStringLiteral("./usr/share/applications/org.panuvo.Panuvo.desktop"),
        QStringLiteral("./usr/share/doc/panuvo/changelog.gz"),
        QStringLiteral("./usr/share/doc/panuvo/copyright"),
        QStringLiteral("./usr/share/icons/hicolor/scalable/apps/panuvo.svg"),
        QStringLiteral("./usr/share/man/man1/panuvo.1.gz"),
        QStringLiteral("./usr/share/metainfo/org.panuvo.Panuvo.metainfo.xml"),
    };
    // arg() fills both %1 marks, so 16 gives "16x16". The six sizes bring the expected list to 17
    // entries.
    for (const int size : {16, 32, 48, 64, 128, 256})
        expected << QStringLiteral("./usr/share/icons/hicolor/%1x%1/apps/panuvo.png").arg(size);
    // Both lists are sorted because the archive's order is not the one written here. Equality then
    // fails on an extra file as well as on a missing one.
    files.sort();
    expected.sort();
    EXPECT_EQ(files, expected);
}

TEST_F(DebianPackage, DependsOnTheLibrariesItLinks) {
    const QStringList depends = package_names(field(QStringLiteral("Depends")));
    // contains() compares whole names, so a package whose name merely begins with one of these
    // does not count.
    for (const char* name : {"libqt6core6", "libqt6gui6", "libqt6widgets6", "libhpdf-2.3.0",
                             "libfontconfig1", "libqpdf29", "libexpat1", "libc6", "libstdc++6"})
        EXPECT_TRUE(depends.contains(QString::fromLatin1(name))) << name;
    // The program runs here, so every package it needs is installed here.
    for (const QString& name : depends)
        EXPECT_EQ(run_process(QStringLiteral("dpkg-query"), {QStringLiteral("-W"), name}).exit_code,
                  0)
            << name.toStdString() << " is not a package installed here";
}

// What the program loads at run time, so that no link names it: the X11
// platform plugin, Qt's translations of its own dialogs, and the font that
// draws the names Helvetica cannot. The packages that ship them must be
// dependencies all the same.
TEST_F(DebianPackage, DependsOnThePackagesOfWhatQtLoadsAtRunTime) {
    const QString loaded[] = {
        QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libqxcb.so"),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_fr.qm"),
        QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
    };
    const QStringList depends = package_names(field(QStringLiteral("Depends")));
    for (const QString& file : loaded) {
        // dpkg -S fails when no package owns the file, and then there is no name to look for.
        const ProcessResult owner =
            run_process(QStringLiteral("dpkg"), {QStringLiteral("-S"), file});
        ASSERT_EQ(owner.exit_code, 0) << owner.output.toStdString();
        // The owner comes before the first colon, with or without an architecture:
        // "libqt6gui6:amd64: /usr/..." gives "libqt6gui6".
        const QString name = owner.output.section(u':', 0, 0);
        EXPECT_TRUE(depends.contains(name)) << name.toStdString() << " for " << file.toStdString();
    }
}

TEST_F(DebianPackage, ControlFields) {
    const QString arch = run_ok(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")});
    EXPECT_EQ(field(QStringLiteral("Package")), u"panuvo");
    // The match is exact, so a packaging revision appended to the version would fail here.
    EXPECT_EQ(field(QStringLiteral("Version")), QStringLiteral(PANUVO_VERSION));
    EXPECT_EQ(field(QStringLiteral("Architecture")), arch.trimmed());
    EXPECT_EQ(field(QStringLiteral("Section")), u"utils");
    EXPECT_TRUE(field(QStringLiteral("Maintainer"))
                    .contains(QRegularExpression(QStringLiteral("^.+ <.+@.+>$"))));
    // The desktop's handlers, and Qt's Wayland platform for Wayland sessions.
    for (const char* recommended : {"xdg-utils", "qt6-wayland"})
        EXPECT_TRUE(package_names(field(QStringLiteral("Recommends")))
                        .contains(QString::fromLatin1(recommended)))
            << recommended;
    // The first line is the synopsis, so more than two lines means at least two of long
    // description. The blank that starts each continuation line counts towards the 80 characters.
    const QStringList description = field(QStringLiteral("Description")).split(u'\n');
    EXPECT_GT(description.size(), 2);
    for (const QString& line : description)
        EXPECT_LE(line.size(), 80) << line.toStdString();
}

} // namespace
} // namespace panuvo::testing
