/*
 * Sizes text fields by character count and builds a window from centred, padded rows: stack_block
 * makes an empty block, add_row puts rows into the layout the caller gives that block, and
 * add_to_row fills a row.
 */
#include "ui/layout_helpers.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

namespace panuvo {

namespace {
constexpr int WIDGET_PADDING_X = 5; // px on each side of a widget in a row
}

void set_width_in_chars(QLineEdit* field, int chars) {
    // The font is measured now: after a later font change the width is stale until this is called
    // again.
    const QFontMetrics metrics(field->font());
    const QMargins margins = field->textMargins();
    QStyleOptionFrame option;
    option.initFrom(field);
    const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
    // Qt's line edit also keeps 2 px of its own on each side of the text.
    const int width = metrics.horizontalAdvance(QLatin1Char('0')) * chars + margins.left() +
                      margins.right() + 2 * frame + 4;
    field->setFixedWidth(width);
}

QWidget* stack_block(QVBoxLayout* column, QWidget* parent, int pad_x, int pad_y) {
    auto* block = new QWidget(parent);
    column->addSpacing(pad_y);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(pad_x, 0, pad_x, 0);
    row->addStretch();
    row->addWidget(block);
    row->addStretch();
    column->addLayout(row);
    column->addSpacing(pad_y);
    return block;
}

QWidget* add_row(QBoxLayout* block_layout, QWidget* block, int pad_above, int pad_below) {
    auto* row = new QWidget(block);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(WIDGET_PADDING_X, pad_above, WIDGET_PADDING_X, pad_below);
    // 5 px right of one widget and 5 px left of the next make 10 px between them.
    layout->setSpacing(2 * WIDGET_PADDING_X);
    block_layout->addWidget(row, 0, Qt::AlignHCenter);
    return row;
}

void add_to_row(QWidget* row, QWidget* widget) {
    widget->setParent(row);
    // `row` must come from add_row, which gives it the layout used here.
    row->layout()->addWidget(widget);
}

} // namespace panuvo
