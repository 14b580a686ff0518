// The Debian source package in debian/ builds the package that cpack builds:
// its changelog is at the program's version, and its control file gives the
// binary package the fields of the CPack one. dpkg-buildpackage itself takes
// a whole build of its own and is left to the maintainer's release steps.

#include "install/built_package.h"
#include "support/process.h"
#include "support/qt_printers.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace panuvo::testing {
namespace {

const QString DEBIAN_DIR = QStringLiteral(PANUVO_SOURCE_DIR "/debian/");

using Paragraph = QHash<QString, QString>;

// The paragraphs of a Debian control file; a field's continuation lines
// stay as written, each after a newline and its leading space.
QList<Paragraph> read_control(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QList<Paragraph> paragraphs{{}};
    QString last;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.trimmed().isEmpty()) {
            if (!paragraphs.back().isEmpty())
                paragraphs.append(Paragraph());
        } else if (line.front().isSpace()) {
            paragraphs.back()[last] += u'\n' + line;
        } else {
            last = line.section(u':', 0, 0);
            paragraphs.back()[last] = line.section(u':', 1).trimmed();
        }
    }
    if (paragraphs.back().isEmpty())
        paragraphs.removeLast();
    return paragraphs;
}

// The package names of a relation field, without versions, alternatives and
// the substitutions ("${shlibs:Depends}") that debhelper fills in.
QStringList names_in(const QString& relations) {
    static const QRegularExpression version(QStringLiteral("\\s*\\(.*?\\)|\\s*\\|.*"));
    QStringList names;
    for (const QString& item : relations.split(u',', Qt::SkipEmptyParts)) {
        const QString name = QString(item).remove(version).trimmed();
        if (!name.isEmpty() && !name.startsWith(u'$'))
            names << name;
    }
    names.sort();
    return names;
}

QString cpack_field(const QString& name) {
    return run_ok(QStringLiteral("dpkg-deb"),
                  {QStringLiteral("--field"), built_package().deb, name})
        .trimmed();
}

TEST(DebianSource, ChangelogIsAtTheProgramsVersion) {
    const QString changelog = DEBIAN_DIR + QStringLiteral("changelog");
    const ProcessResult version = run_process(
        QStringLiteral("dpkg-parsechangelog"),
        {QStringLiteral("-l"), changelog, QStringLiteral("-S"), QStringLiteral("Version")});
    ASSERT_TRUE(version.finished && version.exit_code == 0) << version.output.toStdString();
    EXPECT_EQ(version.output.trimmed(), QStringLiteral(PANUVO_VERSION));
    // Every entry reads without a warning.
    const ProcessResult all =
        run_process(QStringLiteral("dpkg-parsechangelog"),
                    {QStringLiteral("-l"), changelog, QStringLiteral("--all")});
    EXPECT_TRUE(all.finished && all.exit_code == 0);
    EXPECT_FALSE(all.output.contains(QStringLiteral("warning"))) << all.output.toStdString();
}

TEST(DebianSource, ControlGivesThePackageTheFieldsOfTheCPackOne) {
    ASSERT_FALSE(built_package().deb.isEmpty()) << built_package().build.output.toStdString();
    const QList<Paragraph> control = read_control(DEBIAN_DIR + QStringLiteral("control"));
    ASSERT_EQ(control.size(), 2);
    const Paragraph& source = control[0];
    const Paragraph& binary = control[1];
    EXPECT_EQ(binary.value(QStringLiteral("Package")).toStdString(),
              cpack_field(QStringLiteral("Package")).toStdString());
    for (const char* name : {"Maintainer", "Section", "Priority"})
        EXPECT_EQ(source.value(QString::fromLatin1(name)).toStdString(),
                  cpack_field(QString::fromLatin1(name)).toStdString())
            << name;
    // The same words, line for line: cmake/package.cmake and debian/control.
    EXPECT_EQ(binary.value(QStringLiteral("Description")).toStdString(),
              cpack_field(QStringLiteral("Description")).toStdString());
    EXPECT_EQ(names_in(binary.value(QStringLiteral("Recommends"))),
              names_in(cpack_field(QStringLiteral("Recommends"))));
    // Beside the libraries that dpkg-shlibdeps finds in both builds.
    const QStringList cpack_depends = names_in(cpack_field(QStringLiteral("Depends")));
    const QStringList named = names_in(binary.value(QStringLiteral("Depends")));
    ASSERT_FALSE(named.isEmpty());
    for (const QString& name : named)
        EXPECT_TRUE(cpack_depends.contains(name)) << name.toStdString();
}

} // namespace
} // namespace panuvo::testing
