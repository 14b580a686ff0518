#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace panuvo::testing {

// A private X server (Xvfb) for one test, on a display number it picks
// itself, stopped when this object goes.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // Xvfb and xdotool are both installed.
    static bool available();
    // ":N" once the server accepts clients; empty when it did not start.
    QString name() const { return name_; }
    // The titles of the windows of process `pid`, in the order xdotool lists them.
    QStringList window_titles(qint64 pid) const;

private:
    QProcess server_;
    QString name_;
};

} // namespace panuvo::testing
