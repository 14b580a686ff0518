// The Debian package that cpack builds from the install rules: its files
// and its control fields, read back with dpkg-deb.

#include "install/installed_tree.h"
#include "support/process.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace panuvo::testing {
namespace {

struct Package {
    QTemporaryDir dir;
    ProcessResult build;
    QString deb;
};

const Package& package() {
    static const Package built = [] {
        Package p;
        p.build = run_process(QStringLiteral(PANUVO_CPACK),
                              {QStringLiteral("--config"),
                               BUILD_DIR + QStringLiteral("/CPackConfig.cmake"),
                               QStringLiteral("-B"), p.dir.path()});
        const QStringList debs = QDir(p.dir.path()).entryList({QStringLiteral("*.deb")});
        if (debs.size() == 1)
            p.deb = p.dir.filePath(debs.front());
        return p;
    }();
    return built;
}

QString run_ok(const QString& program, const QStringList& arguments) {
    const ProcessResult result = run_process(program, arguments);
    EXPECT_TRUE(result.finished && result.exit_code == 0)
        << program.toStdString() << ": " << result.output.toStdString();
    return result.output;
}

QString field(const QString& name) {
    return run_ok(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), package().deb, name})
        .trimmed();
}

// The package names of a Depends field, without versions or alternatives.
QStringList package_names(const QString& depends) {
    static const QRegularExpression version(QStringLiteral("\\s*\\(.*?\\)|\\s*\\|.*"));
    QStringList names;
    for (const QString& item : depends.split(u',', Qt::SkipEmptyParts))
        names << QString(item).remove(version).trimmed();
    return names;
}

class DebianPackage : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"dpkg-deb", "dpkg-shlibdeps"})
            if (find_tool(QString::fromLatin1(tool)).isEmpty())
                GTEST_SKIP() << "needs " << tool << " (dpkg-dev)";
        ASSERT_FALSE(package().deb.isEmpty()) << package().build.output.toStdString();
    }
};

TEST_F(DebianPackage, HoldsTheInstalledTreeUnderUsr) {
    QStringList files;
    const QString listing =
        run_ok(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), package().deb});
    for (const QString& line : listing.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList columns = line.split(u' ', Qt::SkipEmptyParts);
        EXPECT_EQ(columns.value(1), u"root/root") << line.toStdString();
        if (!columns.value(0).startsWith(u'd'))
            files << columns.mid(5).join(u' ');
    }
    QStringList expected{
        QStringLiteral("./usr/bin/panuvo -> ../lib/panuvo/panuvo"),
        QStringLiteral("./usr/lib/panuvo/Panuvo1.xml"),
        QStringLiteral("./usr/lib/panuvo/Panuvo2.xml"),
        QStringLiteral("./usr/lib/panuvo/Panuvo3.xml"),
        QStringLiteral("./usr/lib/panuvo/panuvo"),
        QStringLiteral("./usr/share/applications/panuvo.desktop"),
        QStringLiteral("./usr/share/icons/hicolor/scalable/apps/panuvo.svg"),
    };
    for (const int size : {16, 32, 48, 64, 128, 256})
        expected << QStringLiteral("./usr/share/icons/hicolor/%1x%1/apps/panuvo.png").arg(size);
    files.sort();
    expected.sort();
    EXPECT_EQ(files, expected);
}

TEST_F(DebianPackage, DependsOnTheLibrariesItLinks) {
    const QStringList depends = package_names(field(QStringLiteral("Depends")));
    for (const char* name : {"libqt6core6", "libqt6gui6", "libqt6widgets6", "libhpdf-2.3.0",
                             "libexpat1", "libc6", "libstdc++6"})
        EXPECT_TRUE(depends.contains(QString::fromLatin1(name))) << name;
    // The program runs here, so every package it needs is installed here.
    for (const QString& name : depends)
        EXPECT_EQ(run_process(QStringLiteral("dpkg-query"), {QStringLiteral("-W"), name}).exit_code,
                  0)
            << name.toStdString() << " is not a package installed here";
}

// The X11 platform plugin is loaded at run time, so no link names it; the
// package that ships it must be a dependency all the same.
TEST_F(DebianPackage, DependsOnThePackageOfTheX11PlatformPlugin) {
    const QString plugin =
        QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libqxcb.so");
    const ProcessResult owner = run_process(QStringLiteral("dpkg"), {QStringLiteral("-S"), plugin});
    if (owner.exit_code != 0)
        GTEST_SKIP() << "Qt's xcb plugin is not from a Debian package here";
    const QString name = owner.output.section(u':', 0, 0);
    EXPECT_TRUE(package_names(field(QStringLiteral("Depends"))).contains(name))
        << name.toStdString();
}

TEST_F(DebianPackage, ControlFields) {
    const QString arch = run_ok(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")});
    EXPECT_EQ(field(QStringLiteral("Package")), u"panuvo");
    EXPECT_EQ(field(QStringLiteral("Version")), QStringLiteral(PANUVO_VERSION));
    EXPECT_EQ(field(QStringLiteral("Architecture")), arch.trimmed());
    EXPECT_EQ(field(QStringLiteral("Section")), u"utils");
    EXPECT_TRUE(field(QStringLiteral("Maintainer"))
                    .contains(QRegularExpression(QStringLiteral("^.+ <.+@.+>$"))));
    EXPECT_TRUE(package_names(field(QStringLiteral("Recommends"))).contains(u"xdg-utils"));
    const QStringList description = field(QStringLiteral("Description")).split(u'\n');
    EXPECT_GT(description.size(), 2);
    for (const QString& line : description)
        EXPECT_LE(line.size(), 80) << line.toStdString();
}

} // namespace
} // namespace panuvo::testing
