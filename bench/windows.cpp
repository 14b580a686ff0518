/*
 * Pumps Qt's event loop by hand until painting stops, so that a benchmark learns when the last
 * paint came. An application-wide event filter counts and times the paint events; waiting for a
 * window's first paint and waiting for quiet both read its counts. The rest builds what is
 * measured: the program on a main window, its sheet filled, and a plain grid of labels and fields
 * to compare it with.
 */
#include "bench/windows.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace panuvo::bench {

namespace {

constexpr int PAINT_LIMIT_MS = 10'000;
constexpr int WINDOW_FRAME_ALLOWANCE = 40; // px of title bar and borders, as the program keeps

// Counts the paint events of one window and of every widget.
struct PaintCounter : QObject {
    explicit PaintCounter(const QWidget* window) : window(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PaintCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++all_paints;
            // Adds 1 or 0. With the null window that settle() passes, this count stays 0.
            window_paints += watched == window;
            last_paint = Clock::now();
        }
        // False lets the event go on to its receiver; true would stop the paint itself.
        return false;
    }
    const QWidget* window;
    int window_paints = 0;
    int all_paints = 0;
    // If nothing paints, this stays the time of construction, so settle() then leaves out its own
    // idle passes.
    Clock::time_point last_paint = Clock::now();
};

// A layout pass posts the repaint it causes, which the next pass runs.
void settle_with(const PaintCounter& counter) {
    // Passes that paint 3, 0, 1, 0 and 0 times end the loop after the fifth: the 1 resets the
    // count.
    for (int quiet = 0; quiet < 2;) {
        const int before = counter.all_paints;
        QCoreApplication::processEvents();
        quiet = counter.all_paints == before ? quiet + 1 : 0;
    }
}

// The holder has no parent, so the caller must give it an owner.
QWidget* grid_of(const QStringList& labels) {
    auto* holder = new QWidget;
    auto* grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    for (int row = 0; row < labels.size(); ++row) {
        grid->addWidget(new QLabel(labels[row], holder), row, 0);
        grid->addWidget(new QLineEdit(QStringLiteral("0"), holder), row, 1);
    }
    return holder;
}

} // namespace

std::optional<Clock::time_point> shown_and_painted(const QWidget* window,
                                                   const std::function<void()>& show) {
    // Installed before show(), so paints during that call count too.
    const PaintCounter counter(window);
    show();
    QElapsedTimer waited;
    waited.start();
    while (counter.window_paints == 0) {
        if (waited.elapsed() > PAINT_LIMIT_MS)
            return std::nullopt;
        QCoreApplication::processEvents();
    }
    settle_with(counter);
    return counter.last_paint;
}

Clock::time_point settle() {
    const PaintCounter counter(nullptr);
    settle_with(counter);
    return counter.last_paint;
}

AppOnScreen::AppOnScreen(const ReferenceData& data) : root(new QWidget) {
    root->setObjectName(QStringLiteral("main_window"));
    const std::optional<Clock::time_point> shown = shown_and_painted(root, [&] {
        app = std::make_unique<IngredientApp>(root, AppServices{data, services, services, 0});
    });
    painted = shown && app->started();
    // After a timeout this is merely the present time, so check `painted` before using it.
    painted_at = shown.value_or(Clock::now());
}

AppOnScreen::~AppOnScreen() {
    delete root.data();
    app.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// As one change of the sheet, as an operation writes it.
void fill_every_row(IngredientApp& app) {
    SheetModel& sheet = app.sheet();
    sheet.begin_changes();
    for (int row = 0; row < sheet.row_count(); ++row) {
        // Row 0 gets 0.5, row 96 gets 96.5 and row 97 starts again at 0.5, so no amount is zero.
        sheet.set_text(row, Field::amount, QString::number(row % 97 + 0.5));
        sheet.set_enabled(row, Field::amount, true);
    }
    sheet.end_changes();
}

std::unique_ptr<QWidget> floor_window(const QStringList& labels) {
    auto window = std::make_unique<QWidget>();
    QWidget* rows = grid_of(labels);
    auto* scroll = new QScrollArea(window.get());
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    // The scroll area takes ownership of the grid here.
    scroll->setWidget(rows);
    (new QVBoxLayout(window.get()))->addWidget(scroll);
    const QSize wanted = rows->sizeHint();
    const int room = window->screen()->availableGeometry().height() - WINDOW_FRAME_ALLOWANCE;
    // With 1080 px available, room is 1040: a grid that high fits, while one of 1041 scrolls and
    // is widened by the bar, which would otherwise cover part of the fields.
    if (wanted.height() <= room)
        scroll->setFixedSize(wanted);
    else
        scroll->setFixedSize(wanted.width() + scroll->verticalScrollBar()->sizeHint().width(),
                             room);
    return window;
}

} // namespace panuvo::bench
