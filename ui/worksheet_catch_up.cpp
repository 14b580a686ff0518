// Which rows of the worksheet grid the scroll area shows, and how the rows out
// of view catch up with their texts.
#include "ui/worksheet_block.h"
#include "ui/worksheet_grid.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QTimer>
#include <algorithm>

namespace panuvo {

namespace {

// Rows given their texts, and sleeping blocks laid out, per turn of the event
// loop while it is idle: about a millisecond each.
constexpr int CATCH_UP_ROWS = 2 * BLOCK_ROWS;
constexpr int CATCH_UP_BLOCKS = 2;
// The catch-up begins once the window has painted what changed and a frame
// has passed without another paint, so that no paint waits for it: closing
// a secondary window paints the main window over several frames, as its
// states and its activation change. A change that paints nothing starts it
// after a frame too.
constexpr int WITHOUT_PAINT_MS = 16;

} // namespace

bool WorksheetGrid::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::UpdateRequest:
        // The window paints as this returns; the catch-up waits a frame more.
        if (watched == window_ && catch_up_timer_->isActive())
            catch_up_timer_->start(WITHOUT_PAINT_MS);
        break;
    case QEvent::LanguageChange:
        return watched == frame_;
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
        follow_view();
        [[fallthrough]];
    case QEvent::LayoutRequest:
        // A sleeping block leaves its rows where they are, for the catch-up.
        if (auto* block = dynamic_cast<WorksheetBlock*>(watched); block && block->asleep())
            schedule_catch_up();
        break;
    default:
        break;
    }
    return false;
}

// The part of each block that the viewport shows is measured from the block's
// and the rows' geometry, which Qt sets before it paints anything of them.
void WorksheetGrid::follow_view() {
    if (following_ || !frame_ || !frame_->isVisible())
        return;
    const QScopedValueRollback once(following_, true);
    const QWidget* viewport = scroll_->viewport();
    const QRect seen(frame_->mapFrom(viewport, QPoint(0, 0)), viewport->size());
    int first = INT_MAX;
    int last = -1;
    for (int index = 0; index < block_count(); ++index) {
        WorksheetBlock* block = blocks_[std::size_t(index)];
        if (!block->geometry().intersects(seen)) {
            block->sleep();
            continue;
        }
        block->wake();
        const QRect in_block = seen.translated(-block->pos());
        const int end = std::min(row_count(), (index + 1) * BLOCK_ROWS);
        for (int row = index * BLOCK_ROWS; row < end; ++row)
            if (row_area(row).intersects(in_block)) {
                first = std::min(first, row);
                last = row;
            }
    }
    first_seen_ = first;
    last_seen_ = last;
    for (int row = first; row <= last; ++row)
        write(row);
}

QRect WorksheetGrid::row_area(int row) const {
    const Row& r = rows_[std::size_t(row)];
    QRect area = r.label->geometry() | r.amount->geometry();
    if (r.name)
        area |= r.name->geometry();
    return area;
}

void WorksheetGrid::schedule_catch_up() {
    if (!catch_up_timer_->isActive())
        catch_up_timer_->start(WITHOUT_PAINT_MS);
}

void WorksheetGrid::catch_up_some() {
    if (catch_up_timer_->interval() != 0)
        catch_up_timer_->start(0); // the rest, turn after turn
    int written = 0;
    while (written < CATCH_UP_ROWS && behind_done_ < behind_.size()) {
        const int row = behind_[behind_done_++];
        if (rows_[std::size_t(row)].behind != 0) {
            write(row);
            ++written;
        }
    }
    if (behind_done_ == behind_.size()) {
        behind_.clear();
        behind_done_ = 0;
    }
    if (written > 0)
        return;
    int laid_out = 0;
    for (WorksheetBlock* block : blocks_)
        if (block->layout_behind() && laid_out++ < CATCH_UP_BLOCKS)
            block->lay_out();
    if (laid_out <= CATCH_UP_BLOCKS)
        catch_up_timer_->stop();
}

void WorksheetGrid::catch_up() {
    while (behind_done_ < behind_.size())
        write(behind_[behind_done_++]);
    behind_.clear();
    behind_done_ = 0;
    for (WorksheetBlock* block : blocks_)
        block->lay_out();
    catch_up_timer_->stop();
}

bool WorksheetGrid::caught_up() const {
    return rows_behind_ == 0 && std::none_of(blocks_.begin(), blocks_.end(),
                                             [](auto* block) { return block->layout_behind(); });
}

// A screen reader reads every row from its widgets, in view or not.
void WorksheetGrid::accessibilityActiveChanged(bool active) {
    screen_reader_ = active;
    if (active && frame_)
        catch_up();
}

} // namespace panuvo
