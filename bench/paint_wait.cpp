/*
 * Tells when painting has begun and when it has come to rest, by processing events and watching
 * the counts of an application-wide event filter. The application object must exist before a
 * PaintCounter and outlive it.
 */
#include "bench/paint_wait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

namespace panuvo::bench {

PaintCounter::PaintCounter(const QWidget* window) : window_(window) {
    QCoreApplication::instance()->installEventFilter(this);
}

PaintCounter::~PaintCounter() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool PaintCounter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        ++all_paints;
        if (watched == window_)
            ++window_paints;
    }
    // False passes the event on, so the widgets still paint.
    return false;
}

namespace {

// A layout pass posts the repaint it causes, which the next pass runs.
void settle_with(const PaintCounter& counter) {
    // Passes with 1, 0, 1, 0, 0 paints set quiet to 0, 1, 0, 1, 2, which ends the loop.
    for (int quiet = 0; quiet < 2;) {
        const int before = counter.all_paints;
        QCoreApplication::processEvents();
        quiet = counter.all_paints == before ? quiet + 1 : 0;
    }
}

} // namespace

bool wait_until_painted(const PaintCounter& counter, int limit_ms) {
    QElapsedTimer waited;
    waited.start();
    // Paints since the counter's construction count, so it can be made before the window is shown.
    while (counter.window_paints == 0) {
        if (waited.elapsed() > limit_ms)
            return false;
        QCoreApplication::processEvents();
    }
    settle_with(counter);
    return true;
}

void settle() {
    const PaintCounter counter(nullptr);
    settle_with(counter);
}

} // namespace panuvo::bench
