// The worksheet's scroll area, the sizes of its grid and the window's fit to
// its content: measured here, applied by the worksheet grid.
#include "ui/ingredient_app.h"

#include "data/extra_rows.h"
#include "ui/screen_fit.h"
#include "ui/worksheet_grid.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cmath>

namespace panuvo {

namespace {

constexpr int MIN_WORKSHEET_HEIGHT = 60; // px: a few rows stay visible

// Runs the layout work that a size change of `widget` asks for, from the
// widget up to its window, so the window's size hint is current.
void run_layout_work(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget())
        QCoreApplication::sendPostedEvents(w, QEvent::LayoutRequest);
}

// The size a layout gives `widget` when it has the room: its size hint
// within its minimum and maximum sizes.
QSize layout_size(const QWidget* widget) {
    return widget->sizeHint()
        .expandedTo(widget->minimumSizeHint())
        .boundedTo(widget->maximumSize())
        .expandedTo(widget->minimumSize());
}

// The width a label asks for to show each of `texts` on one line, as QLabel
// measures it (the text's advance, rounded up), of the widest.
int widest_text(const QFont& font, const QStringList& texts) {
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    return int(std::ceil(widest));
}

} // namespace

QWidget* IngredientApp::worksheet_area(QWidget* block) {
    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    worksheet_scroll_ = new QScrollArea(block);
    worksheet_scroll_->setObjectName(QStringLiteral("worksheet_scroll"));
    worksheet_scroll_->setFrameShape(QFrame::NoFrame);
    // Tab goes from field to field; the area itself, which shows nothing of
    // its own, is no stop. It still scrolls to each field Tab reaches.
    worksheet_scroll_->setFocusPolicy(Qt::NoFocus);
    worksheet_scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    worksheet_scroll_->setWidgetResizable(true);
    auto* grid_holder = new QWidget;
    worksheet_scroll_->setWidget(grid_holder);
    layout->addWidget(worksheet_scroll_);
    return grid_holder;
}

// The window takes the size its content asks for, measured again after each
// language switch, whose names may be longer or shorter. A long catalogue
// would make the window taller than the screen: then the worksheet grid
// alone scrolls, and everything below it stays in view.
void IngredientApp::fit_to_content() {
    // Widgets added to the window after it was shown appear through queued
    // calls, and a label whose text changed tells the rows around it through
    // a posted layout request: until both have run, the window's rows ask
    // for the old room.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    apply_worksheet_sizes();
    fit_worksheet_to_screen();
    // The blocks whose columns changed lay out their rows once, at their new
    // width: a block of 64 rows moves 64 fields, and 2,000 rows are 4,000
    // widgets, so each extra pass costs a frame.
    input_frame->layout()->activate();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    root->adjustSize();
    keep_on_screen(root);
}

// The scroll area is set once, to its final size: each size it passes
// through would lay out every block of the grid.
void IngredientApp::fit_worksheet_to_screen() {
    const QSize grid = input_frame->sizeHint();
    QSize area = grid;
    const int room = room_for_content(root).height();
    const int around = root->sizeHint().height() - worksheet_scroll_->height();
    if (around + grid.height() > room) {
        const int scrollbar = worksheet_scroll_->verticalScrollBar()->sizeHint().width();
        area = QSize(grid.width() + scrollbar, std::max(room - around, MIN_WORKSHEET_HEIGHT));
    }
    worksheet_scroll_->setFixedSize(area);
    run_layout_work(worksheet_scroll_);
}

// Each language's widest label is measured once, at the first switch to it.
int IngredientApp::widest_label(Lang lang) {
    std::optional<int>& widest = widest_labels_[index_of(lang)];
    if (!widest)
        widest = widest_text(worksheet_grid_->label_widget(0)->font(), label_texts(lang));
    return *widest;
}

const QStringList& IngredientApp::label_texts(Lang lang) {
    std::optional<QStringList>& texts = label_texts_[index_of(lang)];
    if (!texts) {
        texts.emplace();
        texts->reserve(data_.INGREDIENTS[index_of(lang)].size());
        for (const QString& name : data_.INGREDIENTS[index_of(lang)])
            *texts << name + QStringLiteral(" :");
    }
    return *texts;
}

void IngredientApp::apply_worksheet_sizes() {
    WorksheetGrid& grid = *worksheet_grid_;
    const int extra_row = entries.value(EXTRA_INGREDIENTS[0]);
    const QLineEdit* amount = grid.field(extra_row, Field::amount);
    const QLineEdit* extra_name = grid.field(extra_row, Field::name);
    const QLabel* unit_label = grid.label_widget(extra_row); // an extra row's "(g) :"
    WorksheetMeasures measures;
    measures.widest_label = widest_label(language);
    measures.extra_name_width = layout_size(extra_name).width();
    measures.amount_width = layout_size(amount).width();
    measures.unit_label_width = layout_size(unit_label).width();
    measures.row_height = std::max(layout_size(amount).height(), layout_size(unit_label).height());
    worksheet_grid_->apply(lay_out_columns(measures));
}

} // namespace panuvo
