// The facts of the display check, read from the arguments, the environment,
// the installed Qt plugins and a connection to the X display.
#include "ui/startup/display_check.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QLibraryInfo>
#include <QPluginLoader>

namespace panuvo {

namespace {

// The value after `option` ("-platform", "-display") among the arguments;
// Qt takes "--platform" as well.
QString option_value(int argc, char** argv, const char* option) {
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray arg = argv[i];
        if (arg == option || arg == QByteArray("-") + option)
            return QString::fromLocal8Bit(argv[i + 1]);
    }
    return {};
}

QString env(const char* name) {
    return qEnvironmentVariable(name);
}

// Qt may also find the plugin through a plugin path of the user's.
bool wayland_plugin_installed() {
    if (!env("QT_PLUGIN_PATH").isEmpty() || !env("QT_QPA_PLATFORM_PLUGIN_PATH").isEmpty())
        return true;
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                         QStringLiteral("/platforms"));
    return !platforms.entryList({QStringLiteral("libqwayland*")}, QDir::Files).isEmpty();
}

// A Wayland display is a socket in the user's runtime folder, or at the
// absolute path WAYLAND_DISPLAY gives.
bool wayland_socket_exists(const QString& name) {
    if (QDir::isAbsolutePath(name))
        return QFileInfo::exists(name);
    const QString runtime = env("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + u'/' + name);
}

// The folders Qt loads platform plugins from: the one the user names, those
// of QT_PLUGIN_PATH, Qt's own, and the program's.
QStringList platform_plugin_folders() {
    QStringList folders;
    if (const QString named = env("QT_QPA_PLATFORM_PLUGIN_PATH"); !named.isEmpty())
        folders << named;
    QStringList roots = env("QT_PLUGIN_PATH").split(u':', Qt::SkipEmptyParts);
    roots << QLibraryInfo::path(QLibraryInfo::PluginsPath)
          << QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    for (const QString& root : roots)
        folders << root + QStringLiteral("/platforms");
    return folders;
}

// The names of the platform plugins in those folders, in lower case, read
// from each plugin's metadata without loading it.
QStringList platform_plugins() {
    QStringList names;
    for (const QString& folder : platform_plugin_folders()) {
        const QDir dir(folder);
        for (const QString& file : dir.entryList(QDir::Files)) {
            const QJsonObject meta = QPluginLoader(dir.filePath(file)).metaData();
            if (!meta.value(QLatin1String("IID"))
                     .toString()
                     .startsWith(QLatin1String("org.qt-project.Qt.QPA.QPlatformIntegration")))
                continue;
            const QJsonArray keys = meta.value(QLatin1String("MetaData"))
                                        .toObject()
                                        .value(QLatin1String("Keys"))
                                        .toArray();
            for (const QJsonValue& key : keys)
                names << key.toString().toLower();
        }
    }
    names.sort();
    names.removeDuplicates();
    return names;
}

PlatformRequest platform_request(int argc, char** argv) {
    PlatformRequest request;
    request.platform = option_value(argc, argv, "-platform");
    if (request.platform.isEmpty())
        request.platform = env("QT_QPA_PLATFORM");
    request.session_type = env("XDG_SESSION_TYPE");
    request.gnome = (env("XDG_CURRENT_DESKTOP") + env("XDG_SESSION_DESKTOP"))
                        .contains(QLatin1String("gnome"), Qt::CaseInsensitive);
    return request;
}

} // namespace

// Through the X client library that Qt's X11 platform loads.
bool CheckConnection::open(const QString& display) {
    QLibrary xcb(QStringLiteral("xcb"), 1);
    using Connect = void* (*)(const char*, int*);
    using HasError = int (*)(void*);
    using Disconnect = void (*)(void*);
    const auto connect = reinterpret_cast<Connect>(xcb.resolve("xcb_connect"));
    const auto has_error = reinterpret_cast<HasError>(xcb.resolve("xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<Disconnect>(xcb.resolve("xcb_disconnect"));
    if (!connect || !has_error || !disconnect)
        return false;
    release();
    // A failed connection is an object of its own that needs disconnecting too.
    connection_ = connect(display.toLocal8Bit().constData(), nullptr);
    disconnect_ = disconnect;
    return has_error(connection_) == 0;
}

void CheckConnection::release() {
    if (connection_)
        disconnect_(connection_);
    connection_ = nullptr;
}

std::optional<QString> missing_display(int argc, char** argv, CheckConnection& kept) {
    const PlatformRequest request = platform_request(argc, argv);
    const QStringList platforms = platforms_to_try(request);
    DisplayFacts facts;
    if (!request.platform.isEmpty())
        facts.platform_plugins = platform_plugins();
    facts.x_display = option_value(argc, argv, "-display");
    if (facts.x_display.isEmpty())
        facts.x_display = env("DISPLAY");
    if (platforms.contains(QLatin1String("xcb"), Qt::CaseInsensitive) && !facts.x_display.isEmpty())
        facts.x_connects = kept.open(facts.x_display);
    facts.wayland_display = env("WAYLAND_DISPLAY");
    if (facts.wayland_display.isEmpty())
        facts.wayland_display = QStringLiteral("wayland-0");
    facts.wayland_running = wayland_socket_exists(facts.wayland_display);
    facts.wayland_plugin = wayland_plugin_installed();
    return display_problem(platforms, facts);
}

} // namespace panuvo
