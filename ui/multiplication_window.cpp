// The multiplication window: asks for a new total as pieces times weight,
// or as the current total multiplied or divided.
#include "ui/ingredient_app.h"

#include "ui/layout_helpers.h"
#include "ui/secondary_window.h"
#include "worksheet/rescale_request.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace panuvo {

namespace {

constexpr int FIELD_CHARS = 10;
constexpr int FIELD_PAD_Y = 5;      // px above and below each text field
constexpr int UNIT_LABEL_PAD_X = 5; // px left and right of " x " and " g "
constexpr int ROW_LABEL_PAD_Y = 5;  // px above and below "Multiply by :", "Divide by :"
constexpr int BUTTON_ROW_PAD_Y = 10;
constexpr int BUTTON_PAD_X = 5;

// Puts `item` in a cell of the grid, with `pad_x` px left and right of it and
// `pad_y` px above and below, inside the cell.
void add_padded(QGridLayout* grid, QLayoutItem* item, int row, int column, int pad_x, int pad_y,
                int column_span = 1) {
    // The grid itself has no margins or spacing, so the padding comes from the margins of a small
    // layout around each item.
    auto* cell = new QHBoxLayout;
    cell->setContentsMargins(pad_x, pad_y, pad_x, pad_y);
    // Adding an item, unlike adding a widget, gives the widget no parent. Callers therefore create
    // each widget with its parent already set.
    cell->addItem(item);
    grid->addLayout(cell, row, column, 1, column_span);
}

// The alignment keeps the widget at its preferred size in the middle of the cell instead of
// stretching it.
QWidgetItem* centred(QWidget* widget) {
    auto* item = new QWidgetItem(widget);
    item->setAlignment(Qt::AlignCenter);
    return item;
}

QLineEdit* grid_field(QGridLayout* grid, QWidget* parent, int row, int column, const QString& text,
                      const QString& object_name) {
    auto* field = new QLineEdit(text, parent);
    field->setObjectName(object_name);
    set_width_in_chars(field, FIELD_CHARS);
    add_padded(grid, centred(field), row, column, 0, FIELD_PAD_Y);
    return field;
}

void grid_label(QGridLayout* grid, QWidget* parent, int row, int column, const QString& text,
                int pad_x, int pad_y) {
    add_padded(grid, centred(new QLabel(text, parent)), row, column, pad_x, pad_y);
}

} // namespace

void IngredientApp::open_multiplication_window() {
    if (raise_if_open(mult_window))
        return;
    // Comes before the lock because it reads which widget has the focus, and disabling that widget
    // would move the focus first.
    remember_focus(rescale_btn);
    // Also begins the locked undo step, which lasts until enable_ui_elements. Every path that
    // closes this window must therefore reach that call.
    disable_ui_elements();
    auto* window = new SecondaryWindow(root, QStringLiteral("mult_window"),
                                       text_of(Key::multiplication_window_title),
                                       [this] { on_mult_window_close(); });
    mult_window = window;
    QWidget* content = window->content();
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0); // only each widget's own padding

    // The lists may still point to the fields of an earlier window. They are emptied so that index
    // i is again line i of this one.
    left_entries.clear();
    right_entries.clear();
    for (int row = 0; row < RescaleRequest::PIECE_ROWS; ++row) {
        const QString n = QString::number(row);
        left_entries << grid_field(grid, content, row, 0, QStringLiteral("0"), "count_" + n);
        grid_label(grid, content, row, 1, text_of(Key::multiplication_label), UNIT_LABEL_PAD_X, 0);
        right_entries << grid_field(grid, content, row, 2, QStringLiteral("0"), "weight_" + n);
        grid_label(grid, content, row, 3, text_of(Key::value_label), UNIT_LABEL_PAD_X, 0);
        // Screen readers name a line's fields by its number and its labels.
        const QString line = QString::number(row + 1);
        left_entries.back()->setAccessibleName(line + text_of(Key::multiplication_label));
        right_entries.back()->setAccessibleName(line + text_of(Key::value_label));
    }
    // The rows from here on are fixed at 7, 8 and 9, while the piece lines take rows 0 to
    // PIECE_ROWS - 1. PIECE_ROWS can thus be at most 7 before the lines overlap.
    grid_label(grid, content, 7, 0, text_of(Key::multiply_by), 0, ROW_LABEL_PAD_Y);
    multiply_entry = grid_field(grid, content, 7, 1, QString(), QStringLiteral("multiply_entry"));
    grid_label(grid, content, 8, 0, text_of(Key::divide_by), 0, ROW_LABEL_PAD_Y);
    divide_entry = grid_field(grid, content, 8, 1, QString(), QStringLiteral("divide_entry"));
    multiply_entry->setAccessibleName(text_of(Key::multiply_by));
    divide_entry->setAccessibleName(text_of(Key::divide_by));

    auto* enter = new QPushButton(text_of(Key::enter_button), content);
    enter->setObjectName(QStringLiteral("enter_btn"));
    auto* cancel = new QPushButton(text_of(Key::cancel), content);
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
    // Spans all four columns, so the two buttons are centred under the whole grid and do not widen
    // its first column.
    add_padded(grid, button_row, 9, 0, 0, BUTTON_ROW_PAD_Y, 4);
    QObject::connect(enter, &QPushButton::clicked, window,
                     [this] { process_multiplication(mult_window); });
    QObject::connect(cancel, &QPushButton::clicked, window, [this] { on_mult_window_close(); });
    window->set_default_button(enter);

    fix_window_size(window, content, QSize(20, 40));
    // Typing the first count replaces its "0".
    left_entries.front()->selectAll();
    left_entries.front()->setFocus(Qt::OtherFocusReason);
    window->present();
}

// Reads every field before closing the window, because the fields are its children. An error and a
// valid request both end with the window closed and the main window unlocked; only a valid one
// rescales.
void IngredientApp::process_multiplication(QWidget* window) {
    RescaleRequest request;
    for (int i = 0; i < RescaleRequest::PIECE_ROWS; ++i) {
        request.counts[i] = left_entries[i]->text();
        request.weights[i] = right_entries[i]->text();
    }
    request.multiplier = multiply_entry->text();
    request.divisor = divide_entry->text();
    // Passes the total as the text on display, unit included, such as the initial "0 g".
    request.total_display = total_var.get();

    const RescaleDecision decision = decide_rescale(request);
    if (decision.error) {
        // The decision can ask for its message in English whatever the current language is.
        show_error(text(decision.error_in_english ? Lang::EN : language, *decision.error));
    } else {
        newtotal_var.set(total_number_text(decision.new_total));
        // Runs while the main window is still locked, so the rescaled amounts belong to the same
        // undo step.
        rescale_values(decision.new_total);
    }
    QPointer<QWidget> evaluated(window);
    close_secondary(evaluated);
    // close_secondary was handed the local pointer, so the member is cleared here. While it is
    // set, secondary_window_open() returns true.
    mult_window = nullptr;
    enable_ui_elements();
    // Follows the unlocking, since Qt ignores setFocus on a disabled widget.
    give_focus_back();
}

// Serves both Cancel and the callback given to the window. When close_secondary returns false,
// lock and focus are left alone, so one opening is not unlocked twice.
void IngredientApp::on_mult_window_close() {
    if (close_secondary(mult_window)) {
        enable_ui_elements();
        give_focus_back();
    }
}

} // namespace panuvo
