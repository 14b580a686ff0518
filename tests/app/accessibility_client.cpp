/*
 * Reads and operates another program's accessibility tree through blocking D-Bus calls. The
 * constructor connects to the session bus, asks it for the accessibility bus's address and opens a
 * second connection there, which the later queries and actions use. The searches are recursive
 * walks over children(), asking the live program again for each object, so nothing is cached
 * between calls. A failed read gives an empty result, just as an object with nothing to report
 * does. Apart from application(), the queries and actions use bus_ unchecked, so connected() must
 * hold first.
 */
#include "accessibility_client.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>

namespace panuvo::testing {

namespace {

const QString ACCESSIBLE = QStringLiteral("org.a11y.atspi.Accessible");
// A call into a program that hangs fails after this long instead of the
// D-Bus default of 25 s.
constexpr int CALL_MS = 5'000;

// The bus names are per test; two tests in one process need two names.
QString connection_name(const char* kind, const QString& address) {
    // Qt finds a connection by its name. The kind keeps one client's two connections apart, since
    // both names are built from the session address.
    return QStringLiteral("panuvo-test-") + QLatin1String(kind) + u'-' + address;
}

// Blocks the calling thread until the reply, an error or the timeout. A failure comes back as an
// error message rather than an exception, so callers test the reply before reading it.
QDBusMessage call(const QDBusConnection& bus, const Accessible& object, const QString& interface,
                  const QString& method, const QVariantList& arguments = {}) {
    QDBusMessage message =
        QDBusMessage::createMethodCall(object.service, object.path.path(), interface, method);
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, CALL_MS);
}

// The root of the accessibility tree, whose children are the applications.
Accessible registry() {
    return {QStringLiteral("org.a11y.atspi.Registry"),
            QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))};
}

// Decodes an array of (bus name, object path) structures. The fields must be taken in that order,
// and an empty array gives an empty vector.
std::vector<Accessible> read_references(const QDBusArgument& argument) {
    std::vector<Accessible> references;
    argument.beginArray();
    while (!argument.atEnd()) {
        Accessible reference;
        argument.beginStructure();
        argument >> reference.service >> reference.path;
        argument.endStructure();
        references.push_back(reference);
    }
    argument.endArray();
    return references;
}

} // namespace

AccessibilityClient::AccessibilityClient(const QString& session_address) {
    const QDBusConnection session =
        QDBusConnection::connectToBus(session_address, connection_name("session", session_address));
    if (!session.isConnected())
        return;
    // Stored before the address is asked for, so the destructor closes this connection even when a
    // later step returns early.
    session_ = session;
    // Asking for the address starts the accessibility bus.
    const QDBusReply<QString> address =
        session.call(QDBusMessage::createMethodCall(
                         QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                         QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")),
                     QDBus::Block, CALL_MS);
    if (!address.isValid())
        return;
    const QDBusConnection bus =
        QDBusConnection::connectToBus(address.value(), connection_name("a11y", session_address));
    if (!bus.isConnected())
        return;
    // Set only once connected, because connected() judges by this member alone.
    bus_ = bus;
    address_ = address.value();
    // Asking for the applications starts the registry, before any program
    // announces itself to it: a program's one announcement can be lost
    // while the bus still starts the registry for it.
    children(registry());
}

AccessibilityClient::~AccessibilityClient() {
    // Qt holds a named connection in its own table, so dropping the member would not close it; it
    // has to be disconnected by name.
    if (bus_)
        QDBusConnection::disconnectFromBus(bus_->name());
    if (session_)
        QDBusConnection::disconnectFromBus(session_->name());
}

std::optional<Accessible> AccessibilityClient::application(qint64 pid) const {
    if (!bus_)
        return std::nullopt;
    for (const Accessible& app : children(registry())) {
        // The bus daemon knows which process owns each bus name. An application that left after
        // the listing gives an invalid reply and is skipped.
        const QDBusReply<uint> app_pid = bus_->interface()->servicePid(app.service);
        if (app_pid.isValid() && app_pid.value() == pid)
            return app;
    }
    return std::nullopt;
}

std::vector<Accessible> AccessibilityClient::children(const Accessible& object) const {
    const QDBusMessage reply = call(*bus_, object, ACCESSIBLE, QStringLiteral("GetChildren"));
    // An object that vanished during a walk answers with an error and counts as having no
    // children, so the walk goes on with its siblings.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    // Qt has no registered type for this list and hands it over undecoded.
    return read_references(reply.arguments().constFirst().value<QDBusArgument>());
}

QString AccessibilityClient::name(const Accessible& object) const {
    const QDBusMessage reply =
        call(*bus_, object, QStringLiteral("org.freedesktop.DBus.Properties"),
             QStringLiteral("Get"), {ACCESSIBLE, QStringLiteral("Name")});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    // Properties.Get wraps the value in a D-Bus variant, so it is unwrapped twice: first to the
    // QDBusVariant, then to the string inside.
    return reply.arguments().constFirst().value<QDBusVariant>().variant().toString();
}

QString AccessibilityClient::role(const Accessible& object) const {
    const QDBusReply<QString> reply =
        call(*bus_, object, ACCESSIBLE, QStringLiteral("GetRoleName"));
    return reply.isValid() ? reply.value() : QString();
}

std::optional<Accessible> AccessibilityClient::find(const Accessible& root,
                                                    const QString& role_name,
                                                    const QString& object_name) const {
    // Each child is tested before its descendants, and root itself is not tested. The role is
    // compared first, which saves the call for the name on objects of another role.
    for (const Accessible& child : children(root)) {
        if (role(child) == role_name && name(child) == object_name)
            return child;
        if (std::optional<Accessible> found = find(child, role_name, object_name))
            return found;
    }
    return std::nullopt;
}

std::optional<Accessible> AccessibilityClient::find_role(const Accessible& root,
                                                         const QString& role_name) const {
    // Walks the whole subtree even when the first child matches; the front is the first match
    // because all_of_role() lists a parent before what lies below it.
    const std::vector<Accessible> found = all_of_role(root, role_name);
    return found.empty() ? std::nullopt : std::optional(found.front());
}

std::vector<Accessible> AccessibilityClient::all_of_role(const Accessible& root,
                                                         const QString& role_name) const {
    std::vector<Accessible> found;
    for (const Accessible& child : children(root)) {
        if (role(child) == role_name)
            found.push_back(child);
        // A matching object is searched too. If A holds B, C follows A and all three match, the
        // result is A, B, C.
        const std::vector<Accessible> below = all_of_role(child, role_name);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

bool AccessibilityClient::press(const Accessible& object) const {
    // Action 0 is the object's first. The result is true only when the call got through and the
    // program itself reported success.
    const QDBusReply<bool> reply = call(*bus_, object, QStringLiteral("org.a11y.atspi.Action"),
                                        QStringLiteral("DoAction"), {0});
    return reply.isValid() && reply.value();
}

bool AccessibilityClient::set_text(const Accessible& field, const QString& text) const {
    const QDBusReply<bool> reply = call(*bus_, field, QStringLiteral("org.a11y.atspi.EditableText"),
                                        QStringLiteral("SetTextContents"), {text});
    // A refusal by the field and a failed call both give false.
    return reply.isValid() && reply.value();
}

} // namespace panuvo::testing
