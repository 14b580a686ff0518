#pragma once

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace panuvo::testing {

// One object of a program's accessibility tree: a window, a button, a field.
struct Accessible {
    QString service; // the program's name on the accessibility bus
    QDBusObjectPath path;
};

// Reads and works a program's windows as a screen reader does, over the
// accessibility bus (AT-SPI) of the session bus at `session_address`: Qt
// puts every widget there, with its role, name and actions.
class AccessibilityClient {
public:
    explicit AccessibilityClient(const QString& session_address);
    ~AccessibilityClient();
    AccessibilityClient(const AccessibilityClient&) = delete;
    AccessibilityClient& operator=(const AccessibilityClient&) = delete;

    // The accessibility bus answered.
    bool connected() const { return bus_.has_value(); }
    // Its address, for AT_SPI_BUS_ADDRESS.
    QString address() const { return address_; }

    // The application object of process `pid`, once it is on the bus.
    std::optional<Accessible> application(qint64 pid) const;
    std::vector<Accessible> children(const Accessible& object) const;
    QString name(const Accessible& object) const;
    QString role(const Accessible& object) const; // "push button", "alert", ...
    // The first object below `root` (depth first) with this role and name.
    std::optional<Accessible> find(const Accessible& root, const QString& role,
                                   const QString& name) const;
    // The first one of this role, whatever its name.
    std::optional<Accessible> find_role(const Accessible& root, const QString& role) const;
    // Every object of this role below `root`.
    std::vector<Accessible> all_of_role(const Accessible& root, const QString& role) const;
    // Runs the object's first action ("Press" for a button).
    bool press(const Accessible& object) const;
    // Replaces the text of an editable field.
    bool set_text(const Accessible& field, const QString& text) const;

private:
    std::optional<QDBusConnection> session_;
    std::optional<QDBusConnection> bus_;
    QString address_;
};

} // namespace panuvo::testing
