// The installed tree: the program and its data files in one directory, the
// link on the PATH, the icons. Checked both under a prefix the user picks
// and staged under /usr with DESTDIR, as the package is built.

#include "data/data_file.h"
#include "install/installed_tree.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QXmlStreamReader>
#include <filesystem>
#include <gtest/gtest.h>

namespace panuvo::testing {
namespace {

const QString SOURCE_DIR = QStringLiteral(PANUVO_SOURCE_DIR);

const std::vector<const InstalledTree*>& trees() {
    static const std::vector<const InstalledTree*> all{&user_tree(), &staged_tree()};
    return all;
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::filesystem::path fs_path(const QString& path) {
    return std::filesystem::path(path.toStdString());
}

class InstalledLayout : public ::testing::Test {
protected:
    void SetUp() override {
        for (const InstalledTree* tree : trees())
            ASSERT_TRUE(tree->ok()) << tree->install().output.toStdString();
    }
};

TEST_F(InstalledLayout, ProgramAndDataFilesShareOneDirectory) {
    for (const InstalledTree* tree : trees()) {
        SCOPED_TRACE(tree->prefix().toStdString());
        const QFileInfo program(tree->path(APP_DIR + QStringLiteral("/panuvo")));
        EXPECT_TRUE(program.isFile() && !program.isSymLink() && program.isExecutable());
        for (const QString& name : {INGREDIENTS_FILE, RECIPES_FILE, CONVERSIONS_FILE}) {
            SCOPED_TRACE(name.toStdString());
            const QByteArray installed = contents(tree->path(APP_DIR + u'/' + name));
            EXPECT_FALSE(installed.isEmpty()) << "missing or empty";
            EXPECT_TRUE(installed == contents(SOURCE_DIR + QStringLiteral("/datafiles/") + name))
                << "differs from its source";
        }
    }
}

// The program finds its data files in the directory of its real executable,
// so the link must lead there from wherever the tree was put: a link written
// with the prefix would lead out of a staged tree.
TEST_F(InstalledLayout, LinkOnThePathLeadsToTheProgram) {
    for (const InstalledTree* tree : trees()) {
        SCOPED_TRACE(tree->prefix().toStdString());
        const std::filesystem::path link = fs_path(tree->path(QStringLiteral("bin/panuvo")));
        ASSERT_TRUE(std::filesystem::is_symlink(link));
        std::error_code error;
        EXPECT_EQ(
            std::filesystem::canonical(link, error),
            std::filesystem::canonical(fs_path(tree->path(APP_DIR + QStringLiteral("/panuvo")))));
        EXPECT_FALSE(error) << error.message();
    }
}

TEST_F(InstalledLayout, IconInEveryThemeSize) {
    const QString icons = user_tree().path(QStringLiteral("share/icons/hicolor/"));
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const QString dir = QStringLiteral("%1x%1").arg(size);
        SCOPED_TRACE(dir.toStdString());
        QImageReader png(icons + dir + QStringLiteral("/apps/panuvo.png"));
        EXPECT_EQ(png.format(), "png");
        EXPECT_EQ(png.size(), QSize(size, size));
        EXPECT_FALSE(png.read().isNull()) << png.errorString().toStdString();
    }
}

TEST_F(InstalledLayout, ScalableIconIsASquareSvg) {
    QFile file(user_tree().path(QStringLiteral("share/icons/hicolor/scalable/apps/panuvo.svg")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader svg(&file);
    ASSERT_TRUE(svg.readNextStartElement());
    EXPECT_EQ(svg.name(), u"svg");
    EXPECT_EQ(svg.namespaceUri(), u"http://www.w3.org/2000/svg");
    const QStringList box =
        svg.attributes().value(QStringLiteral("viewBox")).toString().split(u' ');
    ASSERT_EQ(box.size(), 4);
    EXPECT_EQ(box[2], box[3]);
    while (!svg.atEnd())
        svg.readNext();
    EXPECT_FALSE(svg.hasError()) << svg.errorString().toStdString();
}

} // namespace
} // namespace panuvo::testing
