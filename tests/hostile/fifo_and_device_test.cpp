// Data files that are not regular files: reading them could block for ever
// (a FIFO without writer) or never end (a device).
#include "hostile_fixture.h"

#include <QFile>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

using namespace panuvo;
using panuvo::testing::HostileFiles;

// The file is opened before it is looked at, so that the check and the read
// are about the same file: a FIFO put in place of a data file after any
// check would make the open wait for a writer. Should the reading wait, the
// test opens the FIFO for writing itself to end the wait, and fails.
TEST_F(HostileFiles, FifoIsRefusedWithoutWaitingForAWriter) {
    for (const char* file : {"Panuvo1.xml", "Panuvo3.xml", "Panuvo2.xml"}) {
        SCOPED_TRACE(file);
        const QByteArray fifo = dir.file(file).toLocal8Bit();
        QFile::remove(dir.file(file));
        ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
        std::future<StartupFailure> reading =
            std::async(std::launch::async, [&] { return refused(file); });
        if (reading.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
            ADD_FAILURE() << "the reading waits for a writer";
            const int writer = open(fifo.constData(), O_WRONLY);
            close(writer);
        }
        EXPECT_EQ(reading.get().description, "Not a regular file: " + dir.file(file));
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
