/*
 * Decides from facts gathered beforehand whether Qt can open a window, and words the reason when
 * it cannot. The request first becomes an ordered list of platform names; each is then tested
 * against the facts, and the first usable one ends the search. Nothing here reads the environment
 * or opens a connection, so the results depend on the arguments alone.
 */
#include "ui/startup/display_check.h"

namespace panuvo {

namespace {

// A prefix match, so "wayland-egl" counts as well as "wayland".
bool is_wayland(const QString& platform) {
    return platform.startsWith(QLatin1String("wayland"), Qt::CaseInsensitive);
}

// Why `platform` cannot show a window, or nothing when it can.
std::optional<QString> platform_problem(const QString& platform, const DisplayFacts& facts) {
    if (facts.platform_plugins && !facts.platform_plugins->contains(platform.toLower()))
        return QStringLiteral("Qt has no platform plugin \"") + platform +
               QStringLiteral("\" (it has ") + facts.platform_plugins->join(QStringLiteral(", ")) +
               u')';
    if (platform.compare(QLatin1String("xcb"), Qt::CaseInsensitive) == 0) {
        // x_connects is also false when no display is named, so the empty name is tested first to
        // give the more exact reason.
        if (facts.x_display.isEmpty())
            return QStringLiteral("no X display is set (DISPLAY is empty)");
        if (!facts.x_connects)
            return QStringLiteral("cannot connect to the X display ") + facts.x_display;
        return std::nullopt;
    }
    if (is_wayland(platform)) {
        if (!facts.wayland_plugin)
            return QStringLiteral("Qt's Wayland support is not installed (package qt6-wayland)");
        if (!facts.wayland_running)
            return QStringLiteral("no Wayland display ") + facts.wayland_display +
                   QStringLiteral(" is running");
    }
    return std::nullopt;
}

} // namespace

QStringList platforms_to_try(const PlatformRequest& request) {
    QString names = request.platform;
    if (names.isEmpty()) // Qt's own choice on Linux
        names = request.session_type == QLatin1String("wayland") && !request.gnome
                    ? QStringLiteral("wayland;xcb")
                    : QStringLiteral("xcb");
    QStringList platforms;
    // Empty entries are dropped: "wayland;;xcb:option" gives wayland, then xcb.
    for (const QString& entry : names.split(u';', Qt::SkipEmptyParts))
        platforms << entry.section(u':', 0, 0); // "xcb:option" passes options on
    return platforms;
}

std::optional<QString> display_problem(const QStringList& platforms, const DisplayFacts& facts) {
    QStringList reasons;
    for (const QString& platform : platforms) {
        const std::optional<QString> reason = platform_problem(platform, facts);
        if (!reason)
            return std::nullopt;
        reasons << *reason;
    }
    // Every platform has failed by now. The hint is left out when Wayland was tried, since its own
    // reason is already in the list.
    const bool wayland_tried = std::any_of(platforms.begin(), platforms.end(), is_wayland);
    if (!wayland_tried && facts.wayland_plugin && facts.wayland_running)
        reasons << QStringLiteral("QT_QPA_PLATFORM=wayland would use the Wayland display ") +
                       facts.wayland_display;
    return reasons.join(QStringLiteral("; "));
}

QString no_display_line(const QString& reason) {
    return QStringLiteral("panuvo needs a graphical desktop: ") + reason;
}

} // namespace panuvo
