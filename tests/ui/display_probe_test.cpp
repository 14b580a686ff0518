// The display check against a real X server that ends when its last client
// leaves (Xvfb -terminate), as a server started for the program alone resets
// then: a client that connects meanwhile is turned away, so the check must
// not be the last client to leave before Qt connects.

#include "support/virtual_display.h"
#include "ui/startup/display_check.h"

#include <array>
#include <gtest/gtest.h>

namespace panuvo::testing {
namespace {

// The check as the program runs it with "-platform xcb -display NAME".
std::optional<QString> check_display(const QString& name, CheckConnection& kept) {
    std::array<QByteArray, 5> args{"panuvo", "-platform", "xcb", "-display", name.toLocal8Bit()};
    std::array<char*, 6> argv{};
    for (std::size_t i = 0; i < args.size(); ++i)
        argv[i] = args[i].data();
    return missing_display(int(args.size()), argv.data(), kept);
}

TEST(DisplayProbe, KeepsItsConnectionOpenUntilReleased) {
    VirtualDisplay display({QStringLiteral("-terminate")});
    ASSERT_FALSE(display.name().isEmpty()) << "Xvfb did not start";
    CheckConnection kept;
    EXPECT_EQ(check_display(display.name(), kept), std::nullopt);
    EXPECT_TRUE(display.answers()) << "the server ended when the check left";
    kept.release();
    EXPECT_TRUE(display.ends_within(30'000)) << "a client other than the check's kept the server";
}

TEST(DisplayProbe, NamesADisplayThatRefuses) {
    CheckConnection kept;
    EXPECT_EQ(check_display(QStringLiteral(":65000"), kept),
              "cannot connect to the X display :65000");
}

} // namespace
} // namespace panuvo::testing
