#pragma once

#include <QEvent>
#include <QWidget>
#include <functional>
#include <optional>

class QGridLayout;

namespace panuvo {

// One block of rows of the worksheet grid: a widget with a grid of its own.
//
// A block wholly out of the scroll area's view sleeps: it takes no repaints,
// lays out its rows no more and passes no window activation on to them. Qt
// hands each activation and deactivation of the main window to every one of
// its widgets, 6,000 at 2,000 rows, and each change of the column widths to
// every row. Woken, the block lays out its rows again if anything changed
// meanwhile and gives them the activation they missed, before it is painted.
class WorksheetBlock : public QWidget {
public:
    // `before_paint` runs before each paint of the block, ahead of its rows,
    // with the part of the block about to be painted.
    WorksheetBlock(QWidget* parent, std::function<void(const QRect&)> before_paint);

    QGridLayout* grid() const { return grid_; }
    // The block's size, which its rows fill: the sum of the column widths by
    // the rows' heights.
    void set_size_hint(QSize size);
    QSize sizeHint() const override { return size_hint_; }
    QSize minimumSizeHint() const override { return size_hint_; }
    // Rows of labels and line fields have one height at any width. Asked of
    // the grid, the question would measure all of its rows again after each
    // change of the column widths.
    bool hasHeightForWidth() const override { return false; }
    bool asleep() const { return asleep_; }
    bool layout_behind() const { return layout_behind_; }
    void sleep();
    void wake();
    // Lays out the rows now if they wait for it, asleep or awake.
    void lay_out();

protected:
    bool event(QEvent* event) override;

private:
    bool holds_focus() const;

    QGridLayout* grid_;
    std::function<void(const QRect&)> before_paint_;
    QSize size_hint_;
    bool asleep_ = false;
    bool layout_behind_ = false;
    std::optional<QEvent::Type> missed_activation_;
};

} // namespace panuvo
