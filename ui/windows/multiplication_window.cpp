// The multiplication window: asks for a new total as pieces times weight,
// or as the current total multiplied or divided.
#include "ui/windows/multiplication_window.h"

#include "texts/texts.h"
#include "ui/ingredient_app.h"
#include "ui/layout_helpers.h"
#include "ui/sheet/entry_field.h"
#include "worksheet/rescale_request.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace panuvo {

namespace {

constexpr int FIELD_CHARS = 10;
constexpr int FIELD_PAD_Y = 5;      // px above and below each text field
constexpr int UNIT_LABEL_PAD_X = 5; // px left and right of " x " and " g "
constexpr int ROW_LABEL_PAD_Y = 5;  // px above and below "Multiply by :", "Divide by :"
constexpr int BUTTON_ROW_PAD_Y = 10;
constexpr int BUTTON_PAD_X = 5;
constexpr int MULTIPLY_ROW = RescaleRequest::PIECE_ROWS;
constexpr int DIVIDE_ROW = MULTIPLY_ROW + 1;
constexpr int BUTTON_ROW = DIVIDE_ROW + 1;
constexpr QSize WINDOW_MARGIN(20, 40); // px around the content

// What a screen reader calls the two fields of a per-piece line, %1 the
// line's number: the labels beside them (" x ", " g ") say little heard,
// so the weight's name carries its unit, as an ingredient's does.
struct PieceFieldNames {
    const char* count;
    const char* weight;
};
constexpr PerLanguage<PieceFieldNames> PIECE_FIELD_NAMES = per_language<PieceFieldNames>(
    PieceFieldNames{"stuks, regel %1", "gewicht per stuk (g), regel %1"},
    PieceFieldNames{"pièces, ligne %1", "poids par pièce (g), ligne %1"},
    PieceFieldNames{"pieces, line %1", "weight per piece (g), line %1"},
    PieceFieldNames{"Stück, Zeile %1", "Gewicht pro Stück (g), Zeile %1"},
    PieceFieldNames{"piezas, línea %1", "peso por pieza (g), línea %1"},
    PieceFieldNames{"pezzi, riga %1", "peso per pezzo (g), riga %1"});

// Puts `item` in a cell of the grid, with `pad_x` px left and right of it and
// `pad_y` px above and below, inside the cell.
void add_padded(QGridLayout* grid, QLayoutItem* item, int row, int column, int pad_x, int pad_y,
                int column_span = 1) {
    auto* cell = new QHBoxLayout;
    cell->setContentsMargins(pad_x, pad_y, pad_x, pad_y);
    cell->addItem(item);
    grid->addLayout(cell, row, column, 1, column_span);
}

QWidgetItem* centred(QWidget* widget) {
    auto* item = new QWidgetItem(widget);
    item->setAlignment(Qt::AlignCenter);
    return item;
}

QLineEdit* grid_field(QGridLayout* grid, int row, int column, const QString& text,
                      const QString& object_name, const QString& accessible_name) {
    auto* field = new EntryField(text, grid->parentWidget());
    field->setObjectName(object_name);
    field->setAccessibleName(accessible_name);
    set_width_in_chars(field, FIELD_CHARS);
    add_padded(grid, centred(field), row, column, 0, FIELD_PAD_Y);
    return field;
}

QLabel* grid_label(QGridLayout* grid, int row, int column, const QString& text, int pad_x,
                   int pad_y) {
    auto* label = new QLabel(text, grid->parentWidget());
    add_padded(grid, centred(label), row, column, pad_x, pad_y);
    return label;
}

} // namespace

MultiplicationWindow::MultiplicationWindow(QWidget* owner, Lang lang,
                                           std::function<void()> on_enter,
                                           std::function<void()> on_close)
    : SecondaryWindow(owner, QStringLiteral("mult_window"),
                      text(lang, Key::multiplication_window_title), std::move(on_close)),
      on_enter_(std::move(on_enter)), grid_(new QGridLayout(content())) {
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setSpacing(0); // only each widget's own padding
    add_piece_rows(lang);
    add_factor_rows(lang);
    add_buttons(lang);
    fix_size(WINDOW_MARGIN);
    // Typing the first count replaces its "0".
    counts_.front()->selectAll();
    counts_.front()->setFocus(Qt::OtherFocusReason);
}

void MultiplicationWindow::add_piece_rows(Lang lang) {
    const PieceFieldNames& names = PIECE_FIELD_NAMES[index_of(lang)];
    for (int row = 0; row < RescaleRequest::PIECE_ROWS; ++row) {
        const QString n = QString::number(row);
        const QString line = QString::number(row + 1);
        counts_ << grid_field(grid_, row, 0, QStringLiteral("0"), "count_" + n,
                              QString::fromUtf8(names.count).arg(line));
        grid_label(grid_, row, 1, text(lang, Key::multiplication_label), UNIT_LABEL_PAD_X, 0);
        weights_ << grid_field(grid_, row, 2, QStringLiteral("0"), "weight_" + n,
                               QString::fromUtf8(names.weight).arg(line));
        // The unit's label is the weight's. A screen reader names a field by
        // its label before its own name, so the label carries the name too.
        QLabel* unit = grid_label(grid_, row, 3, text(lang, Key::value_label), UNIT_LABEL_PAD_X, 0);
        unit->setBuddy(weights_.back());
        unit->setAccessibleName(weights_.back()->accessibleName());
    }
}

void MultiplicationWindow::add_factor_rows(Lang lang) {
    const QString multiply_by = text(lang, Key::multiply_by);
    const QString divide_by = text(lang, Key::divide_by);
    grid_label(grid_, MULTIPLY_ROW, 0, multiply_by, 0, ROW_LABEL_PAD_Y);
    multiplier_ = grid_field(grid_, MULTIPLY_ROW, 1, QString(), QStringLiteral("multiply_entry"),
                             multiply_by);
    grid_label(grid_, DIVIDE_ROW, 0, divide_by, 0, ROW_LABEL_PAD_Y);
    divisor_ =
        grid_field(grid_, DIVIDE_ROW, 1, QString(), QStringLiteral("divide_entry"), divide_by);
}

void MultiplicationWindow::add_buttons(Lang lang) {
    auto* enter = new QPushButton(text(lang, Key::enter_button), content());
    enter->setObjectName(QStringLiteral("enter_btn"));
    auto* cancel = new QPushButton(text(lang, Key::cancel), content());
    cancel->setObjectName(QStringLiteral("cancel_btn"));
    auto* button_row = new QHBoxLayout;
    button_row->setSpacing(0);
    for (QPushButton* b : {enter, cancel}) {
        auto* padded = new QHBoxLayout;
        padded->setContentsMargins(BUTTON_PAD_X, 0, BUTTON_PAD_X, 0);
        padded->addWidget(b);
        button_row->addLayout(padded);
    }
    button_row->setAlignment(Qt::AlignCenter);
    add_padded(grid_, button_row, BUTTON_ROW, 0, 0, BUTTON_ROW_PAD_Y, 4);
    connect(enter, &QPushButton::clicked, this, [this] { on_enter_(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    set_default_button(enter);
}

void IngredientApp::open_multiplication_window() {
    if (raise_if_open(mult_window))
        return;
    remember_focus(rescale_btn);
    disable_ui_elements();
    auto* window = new MultiplicationWindow(
        root, language, [this] { process_multiplication(mult_window); },
        [this] { on_mult_window_close(); });
    mult_window = window;
    left_entries = window->counts();
    right_entries = window->weights();
    multiply_entry = window->multiplier();
    divide_entry = window->divisor();
    window->present();
}

void IngredientApp::process_multiplication(QWidget* window) {
    RescaleRequest request;
    for (int i = 0; i < RescaleRequest::PIECE_ROWS; ++i) {
        request.counts[i] = left_entries[i]->text();
        request.weights[i] = right_entries[i]->text();
    }
    request.multiplier = multiply_entry->text();
    request.divisor = divide_entry->text();
    request.total_display = total_var.get();

    const RescaleDecision decision = decide_rescale(request);
    if (decision.error) {
        show_error(text(decision.error_in_english ? Lang::EN : language, *decision.error));
    } else {
        newtotal_var.set(total_number_text(decision.new_total));
        rescale_values(decision.new_total);
    }
    QPointer<QWidget> evaluated(window);
    close_secondary(evaluated);
    mult_window = nullptr;
    enable_ui_elements();
    give_focus_back();
}

void IngredientApp::on_mult_window_close() {
    if (close_secondary(mult_window)) {
        enable_ui_elements();
        give_focus_back();
    }
}

} // namespace panuvo
