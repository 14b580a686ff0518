#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace panuvo::testing {

// A private D-Bus session bus for one test (dbus-daemon), stopped when this
// object goes: what a desktop session gives the programs on its display, so
// that no test depends on a bus the machine may or may not have. The
// accessibility bus of assistive tools starts on it when first asked for,
// with its socket in a runtime folder of the bus's own, and ends with it.
class SessionBus {
public:
    // `display`: the X display of the services the bus starts; none for a
    // Wayland compositor's clients.
    explicit SessionBus(const QString& display = {});
    ~SessionBus();
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    // The address for DBUS_SESSION_BUS_ADDRESS; empty when the bus did not start.
    QString address() const { return address_; }
    // The XDG_RUNTIME_DIR of the bus and of the programs on it.
    QString runtime_dir() const { return runtime_.path(); }
    // `env` for a client of this bus and of no other.
    QProcessEnvironment client_environment(QProcessEnvironment env) const;

private:
    QTemporaryDir runtime_;
    QProcess daemon_;
    QString address_;
};

} // namespace panuvo::testing
