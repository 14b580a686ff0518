// The program as this build made it carries the hardening of Debian's own
// packages, so that the flags cannot go away unnoticed: a position-
// independent executable, every symbol bound at start with its relocations
// made read-only, the stack protector, and the C library's checked calls.

#include "install/built_package.h"
#include "install/installed_tree.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace panuvo::testing {
namespace {

const QString PROGRAM = BUILD_DIR + QStringLiteral("/bin/panuvo");

QString readelf(const QString& what) {
    return run_ok(QStringLiteral("readelf"), {QStringLiteral("--wide"), what, PROGRAM});
}

bool has_line(const QString& text, const QString& pattern) {
    return text.contains(QRegularExpression(pattern, QRegularExpression::MultilineOption));
}

// The functions the program takes from shared libraries.
QStringList imported_functions() {
    static const QRegularExpression undefined(QStringLiteral(" UND ([^@\\s]+)"));
    QStringList names;
    for (const QString& line : readelf(QStringLiteral("--dyn-syms")).split(u'\n')) {
        const QRegularExpressionMatch match = undefined.match(line);
        if (match.hasMatch())
            names << match.captured(1);
    }
    return names;
}

// The C library's functions that have a checked __NAME_chk variant, as
// lintian lists them (without memcpy and its kin, whose plain calls are
// mostly of sizes known to be right).
QStringList fortifiable_functions() {
    QFile list(QStringLiteral("/usr/share/lintian/data/binaries/hardened-functions"));
    EXPECT_TRUE(list.open(QIODevice::ReadOnly)) << list.errorString().toStdString();
    QStringList names;
    for (const QByteArray& line : list.readAll().split('\n'))
        if (!line.trimmed().isEmpty() && !line.startsWith('#'))
            names << QString::fromLatin1(line.trimmed());
    return names;
}

TEST(HardenedProgram, IsAPositionIndependentExecutable) {
    EXPECT_TRUE(
        has_line(readelf(QStringLiteral("--file-header")), QStringLiteral("^\\s*Type:\\s+DYN ")));
    EXPECT_TRUE(
        has_line(readelf(QStringLiteral("--program-headers")), QStringLiteral("^\\s*INTERP ")));
}

TEST(HardenedProgram, BindsEverySymbolAtStartBehindReadOnlyRelocations) {
    EXPECT_TRUE(
        has_line(readelf(QStringLiteral("--dynamic")), QStringLiteral("\\(FLAGS\\).*BIND_NOW")));
    EXPECT_TRUE(
        has_line(readelf(QStringLiteral("--program-headers")), QStringLiteral("^\\s*GNU_RELRO ")));
}

// The program makes no call today whose size the compiler could check; one
// added later must come in its checked form.
TEST(HardenedProgram, CallsTheCheckedVariantsOfTheCLibrary) {
    const QStringList imported = imported_functions();
    EXPECT_TRUE(imported.contains(QStringLiteral("__stack_chk_fail")));
    const QStringList fortifiable = fortifiable_functions();
    ASSERT_FALSE(fortifiable.isEmpty());
    for (const QString& name : fortifiable)
        EXPECT_FALSE(imported.contains(name))
            << name.toStdString() << " without __" << name.toStdString() << "_chk";
}

// What leaves no trace in the program: the fortified headers, the stack
// clash and control-flow protections, the optimisation they need.
TEST(HardenedProgram, EveryFileIsCompiledWithDebiansFlags) {
    QFile database(BUILD_DIR + QStringLiteral("/compile_commands.json"));
    ASSERT_TRUE(database.open(QIODevice::ReadOnly)) << database.errorString().toStdString();
    const QJsonArray commands = QJsonDocument::fromJson(database.readAll()).array();
    ASSERT_FALSE(commands.isEmpty());
    for (const QJsonValue& entry : commands) {
        const QJsonObject command = entry.toObject();
        SCOPED_TRACE(command.value(QStringLiteral("file")).toString().toStdString());
        const QStringList flags = command.value(QStringLiteral("command")).toString().split(u' ');
        for (const char* flag : {"-O2", "-D_FORTIFY_SOURCE=2", "-fstack-protector-strong",
                                 "-fstack-clash-protection", "-fcf-protection"})
            EXPECT_TRUE(flags.contains(QString::fromLatin1(flag))) << flag;
        // Libraries are compiled position-independent for any use.
        EXPECT_TRUE(flags.contains(QStringLiteral("-fPIE")) ||
                    flags.contains(QStringLiteral("-fPIC")));
    }
}

} // namespace
} // namespace panuvo::testing
