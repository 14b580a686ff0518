// Undo and redo of the whole worksheet: the sheet is kept in snapshots
// before each reset, recipe choice, rescale and language switch.
#include "ui/ingredient_app.h"

#include "data/extra_rows.h"
#include "ui/field_text.h"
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
// a rescale sets the new-total display before it rewrites the amounts.
void IngredientApp::begin_sheet_step() {
    if (step_depth_++ == 0)
        step_before_ = sheet_snapshot();
}

void IngredientApp::end_sheet_step() {
    if (step_depth_ > 0 && --step_depth_ == 0)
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
    SheetSnapshot sheet;
    sheet.amounts.reserve(amount_fields().size());
    sheet.uncounted.reserve(amount_fields().size());
    for (QLineEdit* field : amount_fields()) {
        sheet.amounts.push_back(field->text());
        sheet.uncounted.push_back(marked_.contains(field));
    }
    for (std::size_t i = 0; i < EXTRA_INGREDIENTS.size(); ++i)
        sheet.extra_names[i] = extraname_entries.value(EXTRA_INGREDIENTS[i])->text();
    sheet.total = total_var.get();
    sheet.new_total = newtotal_var.get();
    return sheet;
}

// The grid is built once, so every snapshot has a text for every field.
void IngredientApp::show_snapshot(const SheetSnapshot& sheet) {
    const std::vector<QLineEdit*>& fields = amount_fields();
    for (std::size_t i = 0; i < fields.size() && i < sheet.amounts.size(); ++i)
        set_field_text(fields[i], sheet.amounts[i]);
    for (std::size_t i = 0; i < EXTRA_INGREDIENTS.size(); ++i)
        set_field_text(extraname_entries.value(EXTRA_INGREDIENTS[i]), sheet.extra_names[i]);
    total_var.set(sheet.total);
    newtotal_var.set(sheet.new_total);
    show_marks(sheet.uncounted);
}

} // namespace panuvo
