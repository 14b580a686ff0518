#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace panuvo::testing {

// A private D-Bus session bus for one test (dbus-daemon) of the X display
// `display`, stopped when this object goes. The accessibility bus of
// assistive tools starts on it when first asked for, with its socket in a
// runtime folder of the bus's own, and ends with it.
class SessionBus {
public:
    explicit SessionBus(const QString& display);
    ~SessionBus();
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    // The address for DBUS_SESSION_BUS_ADDRESS; empty when the bus did not start.
    QString address() const { return address_; }
    // The XDG_RUNTIME_DIR of the bus and of the programs on it.
    QString runtime_dir() const { return runtime_.path(); }

private:
    QTemporaryDir runtime_;
    QProcess daemon_;
    QString address_;
};

} // namespace panuvo::testing
