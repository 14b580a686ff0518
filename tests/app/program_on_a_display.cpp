/*
 * Runs the program on a private display and session bus and works its windows through the
 * accessibility client. start() launches the process, then main_window_shown() finds the
 * application and its main window and keeps them in app_ and main_. The methods that fill, press
 * and read boxes use these unchecked, so they may follow only after it returned true. Windows
 * appear some time after the action that opens them, so they are awaited by polling, which stops
 * early when the process ends.
 */
#include "program_on_a_display.h"

#include "texts/texts.h"

#include <QThread>

namespace panuvo::testing {

namespace {

// The start-up notices take 4 s before the main window gets its title; the
// bounds only stop a run that never gets there.
constexpr int POLLS = 300;
constexpr int POLL_MS = 100;

} // namespace

ProgramOnADisplay::ProgramOnADisplay() {
    // Without a display or a bus client_ stays null, and ready() then answers false.
    if (!display_.name().isEmpty() && !bus_.address().isEmpty())
        client_ = std::make_unique<AccessibilityClient>(bus_.address());
    // Error output joins standard output, so the one readAll() in failure() reports both.
    program_.setProcessChannelMode(QProcess::MergedChannels);
}

ProgramOnADisplay::~ProgramOnADisplay() {
    // The process is ended and reaped here, before the members are destroyed, so it does not
    // outlive the display and the bus it uses.
    program_.kill();
    program_.waitForFinished();
}

bool ProgramOnADisplay::ready() const {
    return client_ && client_->connected();
}

void ProgramOnADisplay::start(const QString& dir, const QProcessEnvironment& more,
                              std::function<void()> in_child) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(more);
    // Inserted after `more`, so a caller's environment cannot move the program to another display
    // or bus.
    env.insert(QStringLiteral("DISPLAY"), display_.name());
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus_.address());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), bus_.runtime_dir());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Qt offers its widgets on the accessibility bus even when no desktop
    // setting says a screen reader runs.
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));

    // In the sanitizer build: the X11 keyboard library Qt uses passes strndup
    // a name without a terminating NUL, which strict string checks report.
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               env.value(QStringLiteral("ASAN_OPTIONS"))
                   .replace(QStringLiteral("strict_string_checks=1"),
                            QStringLiteral("strict_string_checks=0")));
    program_.setProcessEnvironment(env);
    program_.setWorkingDirectory(dir);
    // The modifier runs between fork and exec, so it must keep to async-signal-safe calls, such as
    // setrlimit and signal.
    if (in_child)
        program_.setChildProcessModifier(std::move(in_child));
    program_.start(QStringLiteral(PANUVO_PROGRAM), {});
    program_.waitForStarted();
}

// `found` returns an optional, and the first filled one ends the wait. 300 polls with 100 ms
// pauses give 30 s plus the time of the calls themselves; after that, or once the program ended,
// the result is empty.
template <class Found> auto ProgramOnADisplay::wait_for(Found found) -> decltype(found()) {
    for (int poll = 0; poll < POLLS && running(); ++poll) {
        if (auto result = found())
            return result;
        QThread::msleep(POLL_MS);
    }
    return {};
}

std::optional<Accessible> ProgramOnADisplay::window(const QString& role,
                                                    const QString& title) const {
    // Looks only at the application's direct children, its top-level windows. The prefix test lets
    // "alert" match "alert message", and an empty role match every window.
    for (const Accessible& top : client_->children(*app_))
        if (client_->role(top).startsWith(role) && client_->name(top) == title)
            return top;
    return std::nullopt;
}

bool ProgramOnADisplay::main_window_shown() {
    if (!ready())
        return false;
    // The application can be on the bus well before its main window has the title, so the two are
    // awaited in turn, each with its own full bound.
    app_ = wait_for([&] { return client_->application(program_.processId()); });
    if (!app_)
        return false;
    // Found by its title whatever its role ("frame").
    main_ = wait_for([&] { return window(QString(), text(Lang::FR, Key::title)); });
    return main_.has_value();
}

bool ProgramOnADisplay::fill_amounts(const QString& amount) {
    int filled = 0;
    for (const Accessible& field : client_->all_of_role(*main_, QStringLiteral("text")))
        filled += client_->set_text(field, amount); // the read-only displays refuse
    // One field that took the amount is enough, since refusals are expected.
    return filled > 0;
}

bool ProgramOnADisplay::press(const QString& caption) {
    // Looked up once, without waiting: the main window is already there.
    const std::optional<Accessible> button =
        client_->find(*main_, QStringLiteral("push button"), caption);
    return button && client_->press(*button);
}

bool ProgramOnADisplay::answer_prompt(const QString& title, const QString& text) {
    const std::optional<Accessible> prompt =
        wait_for([&] { return window(QStringLiteral("dialog"), title); });
    if (!prompt)
        return false;
    const std::optional<Accessible> field = client_->find_role(*prompt, QStringLiteral("text"));
    const std::optional<Accessible> ok =
        client_->find(*prompt, QStringLiteral("push button"), QStringLiteral("OK"));
    // The text goes in before OK is pressed, and a refused text leaves OK unpressed.
    return field && ok && client_->set_text(*field, text) && client_->press(*ok);
}

std::optional<QString> ProgramOnADisplay::box_message(const QString& title) {
    const std::optional<Accessible> box =
        wait_for([&] { return window(QStringLiteral("alert"), title); });
    if (!box)
        return std::nullopt;
    // A label's accessible name is the text it shows. A box without a label gives nothing, as a
    // missing box does.
    const std::optional<Accessible> label = client_->find_role(*box, QStringLiteral("label"));
    return label ? std::optional(client_->name(*label)) : std::nullopt;
}

std::string ProgramOnADisplay::windows() const {
    if (!app_)
        return "(none on the accessibility bus)";
    std::string shown;
    for (const Accessible& top : client_->children(*app_))
        shown += " [" + client_->role(top).toStdString() + " \"" +
                 client_->name(top).toStdString() + "\"]";
    return shown;
}

// QProcess learns of the end only in an event loop or a wait, and the
// test runs none.
bool ProgramOnADisplay::running() {
    // waitForFinished(0) is true only when it notices the end itself; for a process already known
    // to have ended it is false, so the state is tested too.
    return !program_.waitForFinished(0) && program_.state() != QProcess::NotRunning;
}

std::string ProgramOnADisplay::failure() {
    if (!ready())
        return "no X server or accessibility bus: Xvfb, dbus-daemon and at-spi2-core are "
               "installed by scripts/install-deps --tests";
    // Reading empties the buffer, so a second call reports only output that came since.
    const std::string output = program_.readAll().toStdString();
    if (running())
        return "the program runs on, with the windows " + windows() + ", output:\n" + output;
    // The exit status and code mean something only after the end, hence the test of running()
    // first.
    if (program_.exitStatus() == QProcess::CrashExit)
        return "the program was ended by a signal, output:\n" + output;
    return "the program ended with status " + std::to_string(program_.exitCode()) + ", output:\n" +
           output;
}

} // namespace panuvo::testing
