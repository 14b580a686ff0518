// The windows under weston, on an output whose size the test program is
// given (--output=1920x1080), at the scale factor it is given (--scale=1.5).
#include "wayland/wayland_session.h"

#include <QApplication>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>

namespace {

std::unique_ptr<panuvo::testing::WaylandSession> session;

// The first --output= with exactly two parts around the "x" wins; one without them is passed over,
// and 1920x1080 is the fallback.
QSize output_size(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg.startsWith(QLatin1String("--output="))) {
            const QStringList wh = arg.section(u'=', 1).split(u'x');
            if (wh.size() == 2)
                return {wh[0].toInt(), wh[1].toInt()};
        }
    }
    return {1920, 1080};
}

void use_scale(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        // 8 is the length of "--scale=". A later --scale= overwrites an earlier one.
        if (arg.startsWith("--scale="))
            qputenv("QT_SCALE_FACTOR", arg.mid(8));
    }
}

} // namespace

namespace panuvo::testing {

const WaylandSession& wayland_session() {
    return *session;
}

} // namespace panuvo::testing

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The session comes before QApplication, which connects to its display as it is constructed.
    session = std::make_unique<panuvo::testing::WaylandSession>(output_size(argc, argv));
    if (const QString failure = session->failure(); !failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(failure));
        return 1;
    }
    // Qt reads QT_SCALE_FACTOR while QApplication starts, so setting it any later would have no
    // effect.
    use_scale(argc, argv);
    int status = 0;
    {
        // The inner block ends the application before the session is reset, so Qt never outlives
        // the session it ran under.
        QApplication app(argc, argv);
        status = RUN_ALL_TESTS();
    }
    session.reset();
    return status;
}
