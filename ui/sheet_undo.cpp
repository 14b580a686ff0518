// Undo and redo of the whole worksheet: the sheet is kept in snapshots
// before each reset, recipe choice, rescale and language switch, with the
// language it was shown in.
#include "ui/ingredient_app.h"

#include "data/extra_rows.h"
#include "worksheet/undo_hint.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

namespace panuvo {

namespace {

// The platform's own keys and the usual ones, each once.
QList<QKeySequence> keys_of(QKeySequence::StandardKey standard, QList<QKeySequence> usual) {
    for (const QKeySequence& key : QKeySequence::keyBindings(standard))
        if (!usual.contains(key))
            usual << key;
    return usual;
}

QShortcut* window_shortcut(QWidget* window, const QList<QKeySequence>& keys) {
    auto* shortcut = new QShortcut(window);
    shortcut->setKeys(keys);
    shortcut->setContext(Qt::WindowShortcut);
    return shortcut;
}

} // namespace

void IngredientApp::create_undo_shortcuts() {
    QShortcut* undo =
        window_shortcut(root, keys_of(QKeySequence::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)}));
    QShortcut* redo = window_shortcut(
        root, keys_of(QKeySequence::Redo, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                           QKeySequence(Qt::CTRL | Qt::Key_Y)}));
    QObject::connect(undo, &QShortcut::activated, root, [this] { undo_sheet(); });
    QObject::connect(redo, &QShortcut::activated, root, [this] { redo_sheet(); });
}

void IngredientApp::show_undo_hints() {
    const QString hint = undo_hint(language);
    for (QPushButton* button : {reset_btn, choose_btn, rescale_btn})
        button->setToolTip(hint);
}

// The focused field of the sheet, when it takes typing.
QLineEdit* IngredientApp::focused_field() const {
    auto* field = qobject_cast<QLineEdit*>(root->focusWidget());
    return field && !field->isReadOnly() && field->isEnabled() ? field : nullptr;
}

void IngredientApp::undo_sheet() {
    if (secondary_window_open())
        return;
    if (QLineEdit* field = focused_field(); field && field->isUndoAvailable())
        field->undo();
    else if (std::optional<SheetSnapshot> sheet = history_.undo(sheet_snapshot()))
        show_snapshot(*sheet);
}

void IngredientApp::redo_sheet() {
    if (secondary_window_open())
        return;
    if (QLineEdit* field = focused_field(); field && field->isRedoAvailable())
        field->redo();
    else if (std::optional<SheetSnapshot> sheet = history_.redo(sheet_snapshot()))
        show_snapshot(*sheet);
}

// Steps within a step, and every operation while the main window is locked,
// belong to the step around them: a recipe choice resets the sheet first, and
// a rescale sets the new-total display before it rewrites the amounts.
//
// The amounts before the step are the ones its writes replaced, which the
// grid keeps as it writes, and the others as they still are: copying and
// comparing all 2,000 amounts twice took half of a reset.
void IngredientApp::begin_sheet_step() {
    if (step_depth_++ > 0)
        return;
    step_before_ = sheet_snapshot(false);
    worksheet_grid_->begin_journal(std::move(spare_amounts_));
}

void IngredientApp::end_sheet_step() {
    if (step_depth_ == 0 || --step_depth_ > 0)
        return;
    // Both without their amounts, which the journal compares.
    const bool rest_changed = sheet_snapshot(false) != step_before_;
    bool amounts_changed = false;
    step_before_.amounts = worksheet_grid_->end_journal(amounts_changed);
    if (amounts_changed || rest_changed)
        history_.record_change(std::move(step_before_));
    keep_for_next_step();
}

// The amounts of the step that fell out of the history hold the next step's
// journal; the texts in them go in a turn of the event loop after the repaint
// (a timer's, not a posted call's, which would come before it).
void IngredientApp::keep_for_next_step() {
    std::optional<SheetSnapshot> dropped = history_.take_dropped();
    if (!dropped)
        return;
    spare_amounts_ = std::move(dropped->amounts);
    if (!spare_release_) {
        spare_release_ = new QTimer(root);
        spare_release_->setSingleShot(true);
        spare_release_->setInterval(0);
        QObject::connect(spare_release_, &QTimer::timeout, root,
                         [this] { spare_amounts_.clear(); });
    }
    spare_release_->start();
}

void IngredientApp::begin_locked_step() {
    if (!locked_step_) {
        locked_step_ = true;
        begin_sheet_step();
    }
}

void IngredientApp::end_locked_step() {
    if (locked_step_) {
        locked_step_ = false;
        end_sheet_step();
    }
}

SheetSnapshot IngredientApp::sheet_snapshot(bool with_amounts) const {
    const WorksheetGrid& grid = *worksheet_grid_;
    SheetSnapshot sheet;
    sheet.language = language;
    sheet.uncounted.reserve(std::size_t(grid.row_count()));
    for (int row = 0; row < grid.row_count(); ++row) {
        if (with_amounts)
            sheet.amounts.push_back(grid.text(row, Field::amount));
        sheet.uncounted.push_back(!grid.note(row).isEmpty());
    }
    for (std::size_t i = 0; i < EXTRA_INGREDIENTS.size(); ++i)
        sheet.extra_names[i] =
            grid.text(extraname_entries.value(EXTRA_INGREDIENTS[i]), Field::name);
    sheet.total = total_var.get();
    sheet.new_total = newtotal_var.get();
    return sheet;
}

// The grid is built once, so every snapshot has a text for every field. A
// snapshot of another language switches back to it first, selector and
// all, and then its texts replace the switch's default names.
void IngredientApp::show_snapshot(const SheetSnapshot& sheet) {
    if (sheet.language != language) {
        switch_language(sheet.language);
        show_language_in_menu();
    }
    WorksheetGrid& grid = *worksheet_grid_;
    for (int row = 0; row < grid.row_count() && row < int(sheet.amounts.size()); ++row)
        grid.set_text(row, Field::amount, sheet.amounts[std::size_t(row)]);
    for (std::size_t i = 0; i < EXTRA_INGREDIENTS.size(); ++i)
        grid.set_text(extraname_entries.value(EXTRA_INGREDIENTS[i]), Field::name,
                      sheet.extra_names[i]);
    total_var.set(sheet.total);
    newtotal_var.set(sheet.new_total);
    show_marks(sheet.uncounted);
}

} // namespace panuvo
