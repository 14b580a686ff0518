#pragma once

#include "ui/ingredient_app.h"
#include "ui/platform/desktop.h"
#include "ui/platform/dialogs.h"

#include <QPointer>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// The windows the benchmarks measure, and waiting for their paint.
namespace panuvo::bench {

using Clock = std::chrono::steady_clock;

inline double ms_between(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Runs `show`, then processes events until `window` is painted and nothing
// is left to paint. The time of the last paint, when the window was on
// screen as it stays; nothing after 10 s without a paint of the window.
std::optional<Clock::time_point> shown_and_painted(const QWidget* window,
                                                   const std::function<void()>& show);
// Processes events until two passes in a row paint nothing: the layout and
// repaint work that the last change asked for is done. The time of the last
// paint, or of the call when nothing was painted: work the event loop does
// while it idles afterwards is no part of what the user waits for.
Clock::time_point settle();

// Boxes never shown, prompts cancelled, a desktop that takes every file and
// URL: a measured operation never waits for a user.
struct QuietServices : Dialogs, Desktop {
    void show_error(QWidget*, const QString&, const QString&) override {}
    void show_info(QWidget*, const QString&, const QString&) override {}
    std::optional<QString> ask_text(QWidget*, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<HandOverFailure> open_file(const QString&) override { return std::nullopt; }
    std::optional<HandOverFailure> open_url(const QByteArray&) override { return std::nullopt; }
};

// The program's main window on `data`, built as the entry builds it, with
// the start-up notices at 0 ms; painted once the constructor returns.
struct AppOnScreen {
    explicit AppOnScreen(const ReferenceData& data);
    ~AppOnScreen();
    QuietServices services;
    QPointer<QWidget> root;
    std::unique_ptr<IngredientApp> app;
    bool painted = false;
    Clock::time_point painted_at; // the last paint of the start-up
};

// Types an amount into every amount field, the extra rows included (0.5 to
// 96.5), so that every row counts and is listed.
void fill_every_row(IngredientApp& app);

// The floor: the least the toolkit does to show the same worksheet, one
// QLabel and one QLineEdit per label text, packed as the program packs its
// rows and scrolling once taller than the screen. Not yet shown.
std::unique_ptr<QWidget> floor_window(const QStringList& labels);

} // namespace panuvo::bench
