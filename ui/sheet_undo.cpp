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
// a rescale sets the new-total display before it rewrites the amounts. The
// snapshots share their texts with the sheet: nothing is copied but a
// reference per row.
void IngredientApp::begin_sheet_step() {
    if (step_depth_++ == 0)
        step_before_ = sheet_snapshot();
}

void IngredientApp::end_sheet_step() {
    if (step_depth_ == 0 || --step_depth_ > 0)
        return;
    history_.record(std::move(step_before_), sheet_snapshot());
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

SheetSnapshot IngredientApp::sheet_snapshot() const {
    const SheetModel& sheet = *sheet_;
    SheetSnapshot snapshot;
    snapshot.language = language;
    snapshot.amounts.reserve(std::size_t(sheet.row_count()));
    snapshot.uncounted.reserve(std::size_t(sheet.row_count()));
    for (int row = 0; row < sheet.row_count(); ++row) {
        snapshot.amounts.push_back(sheet.text(row, Field::amount));
        snapshot.uncounted.push_back(!sheet.note(row).isEmpty());
    }
    for (std::size_t i = 0; i < EXTRA_INGREDIENTS.size(); ++i)
        snapshot.extra_names[i] =
            sheet.text(extraname_entries.value(EXTRA_INGREDIENTS[i]), Field::name);
    snapshot.total = total_var.get();
    snapshot.new_total = newtotal_var.get();
    return snapshot;
}

// The sheet is built once, so every snapshot has a text for every field. A
// snapshot of another language switches back to it first, selector and
// all, and then its texts replace the switch's default names.
void IngredientApp::show_snapshot(const SheetSnapshot& snapshot) {
    if (snapshot.language != language) {
        switch_language(snapshot.language);
        show_language_in_menu();
    }
    SheetModel& sheet = *sheet_;
    sheet.begin_changes();
    for (int row = 0; row < sheet.row_count() && row < int(snapshot.amounts.size()); ++row)
        sheet.set_text(row, Field::amount, snapshot.amounts[std::size_t(row)]);
    for (std::size_t i = 0; i < EXTRA_INGREDIENTS.size(); ++i)
        sheet.set_text(extraname_entries.value(EXTRA_INGREDIENTS[i]), Field::name,
                       snapshot.extra_names[i]);
    total_var.set(snapshot.total);
    newtotal_var.set(snapshot.new_total);
    show_marks(snapshot.uncounted);
    sheet.end_changes();
}

} // namespace panuvo
