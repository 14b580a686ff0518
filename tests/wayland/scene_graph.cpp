/*
 * Turns the text of weston's scene graph into rectangles the tests can compare. The dump is read
 * line by line into one output area and a list of views, which are then searched by their
 * description.
 */
#include "wayland/scene_graph.h"

#include "support/process.h"

#include <QRegularExpression>

namespace panuvo::testing {

namespace {

// "position: (1005, 256) -> (1371, 1329)": the top-left and bottom-right corners.
QRect position_of(const QString& line) {
    static const QRegularExpression corners(
        QStringLiteral(R"(position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\))"));
    const QRegularExpressionMatch m = corners.match(line);
    if (!m.hasMatch())
        return {};
    // The dump's second corner lies just outside the area, while QRect's is inside it, hence the -
    // 1: from 1005 to 1371 is 366 px wide, with 1370 as its right edge.
    return QRect(QPoint(m.captured(1).toInt(), m.captured(2).toInt()),
                 QPoint(m.captured(3).toInt() - 1, m.captured(4).toInt() - 1));
}

} // namespace

QRect SceneGraph::window(const QString& title) const {
    // The quotes around the title keep it from matching a longer title that merely starts the same
    // way. With no match the result is a null QRect.
    const QString named = QStringLiteral("top-level window '%1'").arg(title);
    for (const View& view : views)
        if (view.description.contains(named))
            return view.area;
    return {};
}

QRect SceneGraph::panel() const {
    for (const View& view : views)
        if (view.description.contains(QLatin1String("panel for output")))
            return view.area;
    return {};
}

SceneGraph scene_of(const WaylandCompositor& compositor) {
    const ProcessResult dump =
        run_process(QStringLiteral("weston-debug"), {QStringLiteral("scene-graph")},
                    compositor.client_environment(QProcessEnvironment::systemEnvironment()));
    SceneGraph scene;
    // Remembers whose position line is awaited. It goes back to nothing after one, so further
    // position lines before the next header are ignored.
    enum class Next { nothing, output, view } next = Next::nothing;
    for (const QString& line : dump.output.split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1String("Output "))) {
            next = Next::output;
        } else if (trimmed.startsWith(QLatin1String("View "))) {
            scene.views.push_back({trimmed, {}});
            next = Next::view;
        } else if (trimmed.startsWith(QLatin1String("position:"))) {
            // Only the first output with a readable position is kept.
            if (next == Next::output && scene.output.isNull())
                scene.output = position_of(trimmed);
            else if (next == Next::view)
                scene.views.back().area = position_of(trimmed);
            next = Next::nothing;
        }
    }
    return scene;
}

} // namespace panuvo::testing
