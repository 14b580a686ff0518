#pragma once

#include <QObject>

class QWidget;

namespace panuvo::bench {

// Counts the paint events of one window and of every widget, from its
// construction on.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(const QWidget* window);
    ~PaintCounter() override;
    int window_paints = 0;
    int all_paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QWidget* window_;
};

// Processes events until `counter`'s window has been painted and then until
// the toolkit has nothing left to paint. False after `limit_ms` without a
// paint of the window.
bool wait_until_painted(const PaintCounter& counter, int limit_ms = 10000);

// Processes events until two passes in a row paint nothing: the layout and
// repaint work that the last change asked for is done.
void settle();

} // namespace panuvo::bench
