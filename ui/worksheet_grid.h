#pragma once

#include "ui/worksheet_layout.h"

#include <QLabel>
#include <array>
#include <vector>

class QGridLayout;
class QVBoxLayout;

namespace panuvo {

// An ingredient row's label, sized from outside to the widest name of its
// language: it answers the layout with that size and never measures its own
// text, so that a new text asks for no new layout. A name is shown as the
// plain text it is, even one that looks like markup.
class RowLabel : public QLabel {
public:
    RowLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
        setTextFormat(Qt::PlainText);
    }
    QSize sizeHint() const override { return minimumSize(); }
    QSize minimumSizeHint() const override { return minimumSize(); }
};

// The worksheet grid of the main window, in blocks of BLOCK_ROWS rows: each
// block is a widget with a grid of its own, and all blocks take the same
// column widths, so that they line up and look like one grid. Painting a
// field then compares it with the widgets of its block, not of the sheet.
class WorksheetGrid : public QObject {
public:
    // Stacks the blocks in `frame`, top to bottom, without spacing.
    explicit WorksheetGrid(QWidget* frame);

    // The widget that holds the widgets of `row`: rows come in order, and a
    // row past the last block's BLOCK_ROWS starts a new block.
    QWidget* row_parent(int row);
    // Places `widget`, a child of row_parent(row), in the grid.
    void place(QWidget* widget, int row, int column, Qt::Alignment alignment);

    // The grid as one grid: its rows and the widget in each cell, or null.
    int row_count() const { return int(cells_.size()); }
    QWidget* cell(int row, int column) const;
    int block_count() const { return int(blocks_.size()); }

    // Gives every block the column widths and every RowLabel its size; does
    // nothing when they are those already set.
    void apply(const WorksheetColumns& columns);

protected:
    // Qt's translations change nothing in the rows: their texts are the
    // program's, and a field builds its context menu when it opens. The
    // toolkit's language-change walk stops above them, which spares 4,000
    // widgets a repaint at 2,000 rows.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* frame_;
    QVBoxLayout* stack_;
    std::vector<QGridLayout*> blocks_;
    std::vector<std::array<QWidget*, 3>> cells_;
    WorksheetColumns columns_;
};

} // namespace panuvo
