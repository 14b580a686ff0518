// Data files that are not regular files: reading them could block for ever
// (a FIFO without writer) or never end (a device).
#include "hostile_fixture.h"

#include <QFile>
#include <sys/stat.h>

using namespace panuvo;
using panuvo::testing::HostileFiles;

TEST_F(HostileFiles, FifoIsRefusedWithoutWaitingForAWriter) {
    for (const char* file : {"Panuvo1.xml", "Panuvo3.xml", "Panuvo2.xml"}) {
        SCOPED_TRACE(file);
        QFile::remove(dir.file(file));
        ASSERT_EQ(mkfifo(dir.file(file).toLocal8Bit().constData(), 0600), 0);
        const StartupFailure f = refused(file);
        EXPECT_EQ(f.description, "Not a regular file: " + dir.file(file));
        QFile::remove(dir.file(file));
        SetUp();
    }
}

TEST_F(HostileFiles, LinkToADeviceIsRefusedWithoutReadingIt) {
    for (const char* device : {"/dev/zero", "/dev/urandom", "/dev/null"}) {
        SCOPED_TRACE(device);
        QFile::remove(dir.file("Panuvo1.xml"));
        ASSERT_TRUE(QFile::link(device, dir.file("Panuvo1.xml")));
        const StartupFailure f = refused("Panuvo1.xml");
        EXPECT_EQ(f.description, "Not a regular file: " + dir.file("Panuvo1.xml"));
    }
}
