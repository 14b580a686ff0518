// What a save does with what it finds at the name: links followed to their
// final target, which is replaced only when it is a regular file; devices,
// FIFOs, sockets, folders, links to nothing and links another user planted
// in a shared folder left as they are.
#include "sharing/pdf_file.h"
#include "sharing/save_target.h"

#include "support/file_checks.h"
#include "support/qt_printers.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace panuvo;
using namespace panuvo::testing;

namespace {

constexpr uid_t NOBODY = 65534;

QByteArray name_of(const QString& path) {
    return QFile::encodeName(path);
}

// Every name in the folder, links to nothing included.
QStringList names_in(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                               QDir::NoDotAndDotDot);
}

mode_t type_of(const QString& path) {
    struct stat info {};
    ::lstat(name_of(path).constData(), &info);
    return info.st_mode & S_IFMT;
}

QString link_target(const QString& path) {
    char target[4096];
    const ssize_t size = ::readlink(name_of(path).constData(), target, sizeof target);
    return size < 0 ? QString() : QFile::decodeName(QByteArray(target, size));
}

void make_link(const QString& target, const QString& link) {
    ASSERT_EQ(::symlink(name_of(target).constData(), name_of(link).constData()), 0) << link.toStdString();
}

void make_fifo(const QString& path) {
    ASSERT_EQ(::mkfifo(name_of(path).constData(), 0644), 0);
}

// A socket file, left behind by closing the socket that bound it.
void make_socket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = name_of(path);
    ASSERT_LT(std::size_t(name.size()), sizeof address.sun_path);
    std::copy(name.cbegin(), name.cend(), address.sun_path);
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

// A character device: root makes one of its own, the null device's numbers
// in the test's folder; any other user, who may not, links to the system's.
QString a_device(const TempDir& dir) {
    if (::geteuid() != 0)
        return QStringLiteral("/dev/null");
    const QString path = dir.file("device");
    ::mknod(name_of(path).constData(), S_IFCHR | 0666, makedev(1, 3));
    return path;
}

// Each case puts something at dir/Brood.pdf (and around it), saves there
// and checks what is where afterwards.
struct Case {
    const char* name;
    std::function<void(const TempDir&)> make;
    Refusal refusal;      // Refusal::none: no refusal by kind
    int error_number;     // the failure's errno; 0 for a save
    const char* replaced; // the file that holds the new bytes after a save
    std::function<void(const TempDir&)> left_as_it_was;
};

TEST(SaveAtAName, ReplacesOnlyARegularFileAtTheEndOfItsLinks) {
    const Case cases[] = {
        {"fifo", [](const TempDir& d) { make_fifo(d.file("Brood.pdf")); }, Refusal::not_a_file, 0,
         nullptr, [](const TempDir& d) { EXPECT_EQ(type_of(d.file("Brood.pdf")), S_IFIFO); }},
        {"socket", [](const TempDir& d) { make_socket(d.file("Brood.pdf")); }, Refusal::not_a_file,
         0, nullptr, [](const TempDir& d) { EXPECT_EQ(type_of(d.file("Brood.pdf")), S_IFSOCK); }},
        {"link_to_a_fifo",
         [](const TempDir& d) {
             make_fifo(d.file("pipe"));
             make_link("pipe", d.file("Brood.pdf"));
         },
         Refusal::not_a_file, 0, nullptr,
         [](const TempDir& d) {
             EXPECT_EQ(link_target(d.file("Brood.pdf")), "pipe");
             EXPECT_EQ(type_of(d.file("pipe")), S_IFIFO);
         }},
        {"link_to_a_socket",
         [](const TempDir& d) {
             make_socket(d.file("socket"));
             make_link(d.file("socket"), d.file("Brood.pdf"));
         },
         Refusal::not_a_file, 0, nullptr,
         [](const TempDir& d) { EXPECT_EQ(type_of(d.file("socket")), S_IFSOCK); }},
        {"link_to_a_device", [](const TempDir& d) { make_link(a_device(d), d.file("Brood.pdf")); },
         Refusal::not_a_file, 0, nullptr,
         [](const TempDir& d) { EXPECT_EQ(type_of(link_target(d.file("Brood.pdf"))), S_IFCHR); }},
        {"link_to_a_folder",
         [](const TempDir& d) {
             QDir(d.path()).mkdir("folder");
             make_link("folder", d.file("Brood.pdf"));
         },
         Refusal::none, EISDIR, nullptr,
         [](const TempDir& d) { EXPECT_TRUE(entries(d.file("folder")).isEmpty()); }},
        {"link_to_nothing", [](const TempDir& d) { make_link("gone.pdf", d.file("Brood.pdf")); },
         Refusal::dangling_link, ENOENT, nullptr,
         [](const TempDir& d) {
             EXPECT_EQ(link_target(d.file("Brood.pdf")), "gone.pdf");
             EXPECT_EQ(names_in(d.path()), QStringList{"Brood.pdf"});
         }},
        {"link_into_a_missing_folder",
         [](const TempDir& d) { make_link("missing/x.pdf", d.file("Brood.pdf")); },
         Refusal::dangling_link, ENOENT, nullptr,
         [](const TempDir& d) { EXPECT_EQ(names_in(d.path()), QStringList{"Brood.pdf"}); }},
        {"loop_of_links",
         [](const TempDir& d) {
             make_link("other.pdf", d.file("Brood.pdf"));
             make_link("Brood.pdf", d.file("other.pdf"));
         },
         Refusal::none, ELOOP, nullptr,
         [](const TempDir& d) { EXPECT_EQ(link_target(d.file("other.pdf")), "Brood.pdf"); }},
        // a -> b -> c over two folders, by relative and absolute targets:
        // the final target is replaced, both links stay.
        {"chain_of_links",
         [](const TempDir& d) {
             QDir(d.path()).mkpath("one/two");
             d.write("one/two/c.pdf", "old");
             make_link("two/c.pdf", d.file("one/b.pdf"));
             make_link(d.file("one/b.pdf"), d.file("Brood.pdf"));
         },
         Refusal::none, 0, "one/two/c.pdf",
         [](const TempDir& d) {
             EXPECT_EQ(link_target(d.file("Brood.pdf")), d.file("one/b.pdf"));
             EXPECT_EQ(link_target(d.file("one/b.pdf")), "two/c.pdf");
             EXPECT_EQ(entries(d.file("one/two")), QStringList{"c.pdf"});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempDir dir;
        c.make(dir);
        const std::optional<WriteFailure> failure =
            write_pdf_file(dir.file("Brood.pdf"), "%PDF-new");
        if (c.replaced) {
            EXPECT_EQ(failure, std::nullopt);
            EXPECT_EQ(contents(dir.file(c.replaced)), "%PDF-new");
        } else {
            ASSERT_TRUE(failure);
            EXPECT_EQ(failure->refusal, c.refusal);
            EXPECT_EQ(failure->error_number, c.error_number);
            EXPECT_EQ(failure->old_file, OldFile::none);
        }
        c.left_as_it_was(dir);
    }
}

// The kernel's protected-symlinks rule, by the owners of the link and of a
// folder that is sticky and writable by everyone, or not.
TEST(MayFollowLink, OnlyTheUsersOrTheFolderOwnersLinksInASharedFolder) {
    constexpr uid_t USER = 1000, FOLDER_OWNER = 0, OTHER = 1001;
    const struct {
        const char* name;
        mode_t folder_mode;
        uid_t link_owner;
        bool followed;
    } cases[] = {
        {"the_users_own", 01777, USER, true},
        {"the_folder_owners", 01777, FOLDER_OWNER, true},
        {"another_users", 01777, OTHER, false},
        {"another_users_in_a_folder_not_sticky", 0777, OTHER, true},
        {"another_users_in_a_sticky_folder_not_writable_by_all", 01775, OTHER, true},
    };
    for (const auto& c : cases) {
        struct stat folder {};
        folder.st_mode = S_IFDIR | c.folder_mode;
        folder.st_uid = FOLDER_OWNER;
        EXPECT_EQ(may_follow_link(folder, c.link_owner, USER), c.followed) << c.name;
    }
}

// A shared folder as the system's temporary folder is: sticky and writable
// by everyone. A link of the user's own there is followed. Root also plants
// a link of another user's (lchown), which leaves the user's file alone,
// and one of the folder's owner, which is followed: any other user cannot
// give a link away, so the rule's table above stands for those cases.
TEST(SaveInASharedFolder, FollowsOnlyLinksOfTheUserOrTheFolderOwner) {
    struct Row {
        const char* name;
        uid_t link_owner;
        uid_t folder_owner;
        bool followed;
    };
    std::vector<Row> rows{{"the_users_own", ::geteuid(), ::geteuid(), true}};
    if (::geteuid() == 0) {
        rows.push_back({"another_users", NOBODY, 0, false});
        rows.push_back({"the_folder_owners", NOBODY, NOBODY, true});
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TempDir dir;
        const QString mine = dir.write("mine.pdf", "the baker's own");
        QDir(dir.path()).mkdir("shared");
        const QString shared = dir.file("shared");
        const QString link = dir.file("shared/Brood.pdf");
        make_link(mine, link);
        ASSERT_EQ(::lchown(name_of(link).constData(), row.link_owner, gid_t(-1)), 0);
        ASSERT_EQ(::chown(name_of(shared).constData(), row.folder_owner, gid_t(-1)), 0);
        ASSERT_EQ(::chmod(name_of(shared).constData(), 01777), 0);
        const std::optional<WriteFailure> failure = write_pdf_file(link, "%PDF-new");
        EXPECT_EQ(link_target(link), mine);
        if (row.followed) {
            EXPECT_EQ(failure, std::nullopt);
            EXPECT_EQ(contents(mine), "%PDF-new");
        } else {
            ASSERT_TRUE(failure);
            EXPECT_EQ(failure->refusal, Refusal::foreign_link);
            EXPECT_EQ(contents(mine), "the baker's own");
            EXPECT_EQ(entries(shared), QStringList{"Brood.pdf"});
        }
    }
}

} // namespace
