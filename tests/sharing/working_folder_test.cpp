// The working folder by its absolute path, also once it was deleted while
// the program is in it: the folders are made, entered and removed for real.
#include "sharing/working_folder.h"

#include "support/qt_printers.h"
#include "support/temp_dir.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace panuvo;
using panuvo::testing::TempDir;

namespace {

// Enters a new folder `name` in a temporary folder, removed again at once
// when `remove` says so, and comes back out at the end.
class InFolder {
public:
    InFolder(const QString& name, bool remove) : previous_(QDir::currentPath()) {
        path_ = QDir(dir_.path()).canonicalPath() + u'/' + name;
        EXPECT_TRUE(QDir().mkdir(path_));
        EXPECT_TRUE(QDir::setCurrent(path_));
        if (remove) {
            EXPECT_TRUE(QDir().rmdir(path_));
        }
    }
    ~InFolder() { QDir::setCurrent(previous_); }
    const QString& path() const { return path_; }

private:
    QString previous_;
    TempDir dir_;
    QString path_;
};

} // namespace

TEST(WorkingFolder, IsNamedByItsAbsolutePathAlsoOnceDeleted) {
    const struct {
        const char* name;
        bool deleted;
    } cases[] = {
        {"kept", false},
        {"gone", true},
        // The kernel marks a deleted folder with " (deleted)" after its path:
        // only its own mark is taken off.
        {"named (deleted)", false},
        {"gone, named (deleted)", true},
    };
    for (const auto& c : cases) {
        const InFolder folder(QString::fromUtf8(c.name), c.deleted);
        const WorkingFolder here = working_folder();
        EXPECT_EQ(here.path, folder.path()) << c.name;
        EXPECT_EQ(here.deleted, c.deleted) << c.name;
    }
}
