#include "ui/worksheet_block.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QPaintEvent>

namespace panuvo {

WorksheetBlock::WorksheetBlock(QWidget* parent, std::function<void(const QRect&)> before_paint)
    : QWidget(parent), grid_(new QGridLayout(this)), before_paint_(std::move(before_paint)) {
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setSpacing(0);
    // The block's sizes are those set from its columns, asleep or awake: a
    // sleeping layout would leave the widths of an earlier language on it,
    // and asking 32 grids of 128 widgets for their sizes took half of a
    // language switch at 2,000 rows.
    grid_->setSizeConstraint(QLayout::SetNoConstraint);
    // Takes its size and no more: a block that could grow would have the
    // stack ask its grid whether it wants to, which counts all its rows
    // again after every change of the column widths.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void WorksheetBlock::set_size_hint(QSize size) {
    if (size == size_hint_)
        return;
    size_hint_ = size;
    updateGeometry();
}

void WorksheetBlock::sleep() {
    if (asleep_)
        return;
    asleep_ = true;
    setUpdatesEnabled(false);
    grid_->setEnabled(false);
}

void WorksheetBlock::wake() {
    if (!asleep_)
        return;
    asleep_ = false;
    grid_->setEnabled(true);
    lay_out();
    setUpdatesEnabled(true);
    if (missed_activation_) {
        QEvent activation(*missed_activation_);
        missed_activation_.reset();
        QCoreApplication::sendEvent(this, &activation);
    }
}

void WorksheetBlock::lay_out() {
    if (!layout_behind_)
        return;
    layout_behind_ = false;
    const bool enabled = grid_->isEnabled();
    grid_->setEnabled(true);
    // An invalidated grid lays out as it activates; one that only missed a
    // resize does when it is given the block's new size. Invalidating it
    // here would post the block a layout request, for the next catch-up.
    if (!grid_->activate())
        grid_->setGeometry(contentsRect());
    grid_->setEnabled(enabled);
}

bool WorksheetBlock::holds_focus() const {
    const QWidget* focus = window()->focusWidget();
    return focus && isAncestorOf(focus);
}

bool WorksheetBlock::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Paint:
        before_paint_(static_cast<QPaintEvent*>(event)->rect());
        break;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        // The focused field follows the window even out of view: it has a
        // cursor to blink and a selection to keep.
        if (asleep_ && !holds_focus()) {
            missed_activation_ = event->type();
            return true;
        }
        break;
    case QEvent::LayoutRequest:
    case QEvent::Resize:
        // A sleeping layout lets both pass without laying out the rows.
        if (asleep_)
            layout_behind_ = true;
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

} // namespace panuvo
