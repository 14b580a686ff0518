#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace panuvo::testing {

// A private X server (Xvfb) for one test, on a display number it picks
// itself, stopped when this object goes. Like a server started for one
// program, it resets itself whenever its last client leaves, and turns away
// a client that connects meanwhile; with "-terminate" it ends instead.
class VirtualDisplay {
public:
    // `options` go to Xvfb as well, such as "-terminate".
    explicit VirtualDisplay(const QStringList& options = {});
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // Xvfb and xdotool are both installed.
    static bool available();
    // ":N" once the server accepts clients; empty when it did not start.
    QString name() const { return name_; }
    // A new client connects, asks the screen's size and leaves.
    bool answers() const;
    // Some client is connected within `ms` milliseconds: seen from the
    // server's open sockets, without a connection of the test's own, which
    // would hold the server for the program under test.
    bool has_client_within(int ms);
    // The server ends by itself within `ms` milliseconds.
    bool ends_within(int ms);
    // The titles of the windows of process `pid`, in the order xdotool lists them.
    QStringList window_titles(qint64 pid) const;

private:
    QProcessEnvironment client_environment() const;

    // The server's open sockets, its listening ones included.
    int open_sockets() const;

    QProcess server_;
    QString name_;
    int listening_sockets_ = 0;
};

} // namespace panuvo::testing
