#include "ui/worksheet_grid.h"

#include <QEvent>
#include <QGridLayout>
#include <QVBoxLayout>

namespace panuvo {

WorksheetGrid::WorksheetGrid(QWidget* frame) : frame_(frame), stack_(new QVBoxLayout(frame)) {
    stack_->setContentsMargins(0, 0, 0, 0);
    stack_->setSpacing(0);
    frame->installEventFilter(this);
}

bool WorksheetGrid::eventFilter(QObject* watched, QEvent* event) {
    return watched == frame_ && event->type() == QEvent::LanguageChange;
}

QWidget* WorksheetGrid::row_parent(int row) {
    while (int(blocks_.size()) <= row / BLOCK_ROWS) {
        auto* block = new QWidget(frame_);
        auto* grid = new QGridLayout(block);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(0);
        for (int column = 0; column < int(columns_.widths.size()); ++column)
            grid->setColumnMinimumWidth(column, columns_.widths[column]);
        stack_->addWidget(block);
        blocks_.push_back(grid);
    }
    return blocks_[row / BLOCK_ROWS]->parentWidget();
}

void WorksheetGrid::place(QWidget* widget, int row, int column, Qt::Alignment alignment) {
    if (int(cells_.size()) <= row)
        cells_.resize(row + 1, {});
    cells_[row][column] = widget;
    blocks_[row / BLOCK_ROWS]->addWidget(widget, row % BLOCK_ROWS, column, alignment);
}

QWidget* WorksheetGrid::cell(int row, int column) const {
    if (row < 0 || row >= row_count() || column < 0 || column >= 3)
        return nullptr;
    return cells_[row][column];
}

void WorksheetGrid::apply(const WorksheetColumns& columns) {
    if (columns == columns_)
        return;
    columns_ = columns;
    for (QGridLayout* grid : blocks_)
        for (int column = 0; column < int(columns.widths.size()); ++column)
            grid->setColumnMinimumWidth(column, columns.widths[column]);
    for (const auto& row : cells_)
        if (auto* label = dynamic_cast<RowLabel*>(row[0]))
            label->setFixedSize(columns.label_size);
    // The stack of blocks asks them for their new sizes at once; the blocks
    // lay out their rows later, once.
    for (QGridLayout* grid : blocks_)
        grid->parentWidget()->updateGeometry();
}

} // namespace panuvo
