#include "bench/floor_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace panuvo::bench {

namespace {

constexpr int WINDOW_FRAME_ALLOWANCE = 40; // px of title bar and borders, as the program keeps
constexpr int BLOCK_ROWS = 64;             // rows per block, as the program's worksheet

QWidget* grid_of(const QStringList& labels) {
    auto* holder = new QWidget;
    auto* grid = new QGridLayout(holder);
    // Packed as the program packs its rows, so that as many show.
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    for (int row = 0; row < labels.size(); ++row) {
        grid->addWidget(new QLabel(labels[row], holder), row, 0);
        grid->addWidget(new QLineEdit(QStringLiteral("0"), holder), row, 1);
    }
    return holder;
}

// The same rows in blocks of BLOCK_ROWS, each block a widget with its own
// grid, stacked without spacing.
QWidget* blocks_of(const QStringList& labels) {
    auto* holder = new QWidget;
    auto* stack = new QVBoxLayout(holder);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    for (qsizetype first = 0; first < labels.size(); first += BLOCK_ROWS)
        stack->addWidget(grid_of(labels.mid(first, BLOCK_ROWS)));
    return holder;
}

QWidget* window_around(QWidget* grid) {
    auto* window = new QWidget;
    auto* column = new QVBoxLayout(window);
    auto* scroll = new QScrollArea(window);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setWidget(grid);
    column->addWidget(scroll);
    const QSize wanted = grid->sizeHint();
    const int room = window->screen()->availableGeometry().height() - WINDOW_FRAME_ALLOWANCE;
    if (wanted.height() <= room)
        scroll->setFixedSize(wanted);
    else
        scroll->setFixedSize(wanted.width() + scroll->verticalScrollBar()->sizeHint().width(),
                             room);
    return window;
}

} // namespace

QWidget* build_floor_window(const QStringList& labels) {
    return window_around(grid_of(labels));
}

QWidget* build_block_floor_window(const QStringList& labels) {
    return window_around(blocks_of(labels));
}

} // namespace panuvo::bench
