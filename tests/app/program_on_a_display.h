#pragma once

#include "accessibility_client.h"
#include "support/session_bus.h"
#include "support/virtual_display.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace panuvo::testing {

// The real program, PANUVO_PROGRAM, on a private X server with a private
// session bus, worked through its accessibility tree as a screen reader
// would: it presses buttons, fills fields and reads boxes. Stopped when this
// object goes.
class ProgramOnADisplay {
public:
    ProgramOnADisplay();
    ~ProgramOnADisplay();
    ProgramOnADisplay(const ProgramOnADisplay&) = delete;
    ProgramOnADisplay& operator=(const ProgramOnADisplay&) = delete;

    // Xvfb, the session bus and its accessibility bus are up.
    bool ready() const;
    // Starts the program in `dir`, with `more` in its environment;
    // `in_child` runs in the new process before the program (limits, signals).
    void start(const QString& dir, const QProcessEnvironment& more = {},
               std::function<void()> in_child = {});
    // Waits for the main window, titled in French. False when the program
    // ended or the window did not come; `failure()` tells which.
    bool main_window_shown();
    // Sets every amount field of the main window to `amount`.
    bool fill_amounts(const QString& amount);
    // Presses the main window's button of that caption.
    bool press(const QString& caption);
    // Types `text` into the prompt titled `title` and presses OK.
    bool answer_prompt(const QString& title, const QString& text);
    // The message of the box titled `title`, once it shows; nothing when none came.
    std::optional<QString> box_message(const QString& title);

    bool running();
    // What went wrong: the program's status and output, or what was missing.
    std::string failure();

private:
    // The window titled `title` whose role begins with `role`: a message box
    // is an "alert" or an "alert message", as the AT-SPI version names it.
    std::optional<Accessible> window(const QString& role, const QString& title) const;
    // The roles and names of the program's windows, for a failure message.
    std::string windows() const;
    template <class Found> auto wait_for(Found found) -> decltype(found());

    VirtualDisplay display_;
    SessionBus bus_{display_.name()};
    std::unique_ptr<AccessibilityClient> client_;
    QProcess program_;
    std::optional<Accessible> app_;
    std::optional<Accessible> main_;
};

} // namespace panuvo::testing
