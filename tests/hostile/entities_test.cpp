// Entities in a data file: expansion bombs, and entities or document types
// that point at files or servers outside the data file.
#include "hostile_fixture.h"
#include "outside_watch.h"

#include <QFile>
#include <QUrl>

using namespace panuvo;
using panuvo::testing::HostileFiles;
using panuvo::testing::LoopbackListener;
using panuvo::testing::OpenWatch;

namespace {

const QString DOCTYPE_REFUSED = QStringLiteral(
    "Parse error: A document type declaration (DOCTYPE) is not allowed in a data file (line ");

// "Billion laughs": ten levels of entities, each ten references to the one
// below, expand to 10^9 copies of "lol" (3 GB) from one reference.
QByteArray billion_laughs_dtd() {
    QByteArray dtd = "<!DOCTYPE c [\n<!ENTITY lol0 \"lol\">\n";
    for (int level = 1; level <= 9; ++level) {
        dtd += "<!ENTITY lol" + QByteArray::number(level) + " \"";
        for (int i = 0; i < 10; ++i)
            dtd += "&lol" + QByteArray::number(level - 1) + ";";
        dtd += "\">\n";
    }
    return dtd + "]>\n";
}

// Quadratic blow-up: one entity just under any per-entity limit, referenced
// 200,000 times: an 800 kB file that expands to 1.6 GB of text.
QByteArray quadratic_blowup() {
    QByteArray xml = "<!DOCTYPE c [<!ENTITY a \"" + QByteArray(4000, 'a') + "\">]>\n<c><x>";
    for (int i = 0; i < 200000; ++i)
        xml += "&a;";
    return xml + "</x></c>";
}

QByteArray catalogue_named(const QByteArray& dtd, const QByteArray& name,
                           const QByteArray& french) {
    return dtd + "<c><ingredient name=\"" + name + "\"><translations><translation lang=\"FR\">" +
           french + "</translation></translations></ingredient></c>";
}

} // namespace

TEST_F(HostileFiles, EntityExpansionBombsAreRefused) {
    const struct {
        const char* name;
        const char* file;
        QByteArray xml;
    } cases[] = {
        {"billion laughs in text", "Panuvo1.xml",
         catalogue_named(billion_laughs_dtd(), "Bloem", "&lol9;")},
        {"billion laughs in an attribute", "Panuvo2.xml",
         billion_laughs_dtd() + "<b><recipe name=\"&lol9;\"/></b>"},
        {"quadratic blow-up", "Panuvo3.xml", quadratic_blowup()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dir.write(c.file, c.xml);
        const StartupFailure f = refused(c.file);
        EXPECT_TRUE(f.description.startsWith(DOCTYPE_REFUSED)) << f.description.toStdString();
        EXPECT_LT(f.description.size(), 300) << "the description repeats the expansion";
        SetUp();
    }
}

// The secret stands for any file of the user's that a hostile data file might
// try to pull into the program's tables or its failure message.
class OutsideReferences : public HostileFiles {
protected:
    QByteArray secret_url() const { return QUrl::fromLocalFile(secret_path).toEncoded(); }
    QByteArray server_url() const {
        return "http://127.0.0.1:" + QByteArray::number(server.port()) + "/panuvo.dtd";
    }
    // Loads a catalogue with `xml` in place and checks that nothing outside
    // the data file was opened, fetched or quoted.
    void expect_kept_inside(const QByteArray& xml) {
        dir.write("Panuvo1.xml", xml);
        OpenWatch watch(secret_path);
        const StartupFailure f = refused("Panuvo1.xml");
        EXPECT_TRUE(f.description.startsWith(DOCTYPE_REFUSED)) << f.description.toStdString();
        EXPECT_FALSE(f.description.contains(SECRET)) << f.description.toStdString();
        EXPECT_FALSE(f.description.contains(passwd_first_line)) << f.description.toStdString();
        EXPECT_FALSE(watch.was_opened());
        EXPECT_FALSE(server.was_contacted());
    }

    const QString SECRET = QStringLiteral("PANUVO-SECRET-4711");
    const QString secret_path = dir.write("secret.txt", SECRET.toUtf8());
    const QString passwd_first_line = [] {
        QFile passwd(QStringLiteral("/etc/passwd"));
        return passwd.open(QIODevice::ReadOnly) ? QString::fromUtf8(passwd.readLine()).trimmed()
                                                : QStringLiteral("root:x:0:0:");
    }();
    LoopbackListener server;
};

TEST_F(OutsideReferences, ExternalEntitiesAreNeitherOpenedNorFetched) {
    const QByteArray passwd = "file:///etc/passwd";
    const QByteArray secret = secret_url();
    const QByteArray server = server_url();
    for (const QByteArray& target : {passwd, secret, secret_path.toUtf8(), server}) {
        SCOPED_TRACE(target.toStdString());
        const QByteArray dtd = "<!DOCTYPE c [<!ENTITY x SYSTEM \"" + target + "\">]>\n";
        expect_kept_inside(catalogue_named(dtd, "Bloem", "&x;"));
        expect_kept_inside(catalogue_named(dtd, "&x;", "Farine"));
        const QByteArray parameter = "<!DOCTYPE c [<!ENTITY % p SYSTEM \"" + target + "\"> %p;]>\n";
        expect_kept_inside(catalogue_named(parameter, "Bloem", "Farine"));
    }
}

TEST_F(OutsideReferences, ExternalDocumentTypesAreNeitherOpenedNorFetched) {
    for (const QByteArray& doctype :
         {"<!DOCTYPE c SYSTEM \"" + secret_url() + "\">",
          "<!DOCTYPE c SYSTEM \"" + server_url() + "\">",
          "<!DOCTYPE c PUBLIC \"-//Panuvo//Catalogue//EN\" \"" + server_url() + "\">"}) {
        SCOPED_TRACE(doctype.toStdString());
        expect_kept_inside(catalogue_named(doctype + "\n", "Bloem", "Farine"));
    }
}
