// Amount fields that count for nothing are marked after each calculation of
// the total, so that a typed "500g" does not vanish into the total unseen.
// The rules stay as they are: nothing is refused or rewritten.
#include "ui/ingredient_app.h"

#include "worksheet/uncounted_amounts.h"
#include "worksheet/uncounted_note.h"

#include <QLineEdit>

namespace panuvo {

namespace {

constexpr double WARNING_SHARE = 0.35; // of red mixed into the field's background

// The theme's own background turned towards red, so that the text colour of
// the theme stays readable on it, light or dark.
QColor warning_tint(const QColor& base) {
    const auto mix = [](int from, int to) { return int(from + (to - from) * WARNING_SHARE); };
    return QColor(mix(base.red(), 255), mix(base.green(), 0), mix(base.blue(), 0));
}

// The disabled look too: while a secondary window locks the main window, the
// marks must not vanish with it.
void show_mark(QLineEdit* field, const QString& note) {
    QPalette palette = field->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, warning_tint(palette.color(group, QPalette::Base)));
    field->setPalette(palette);
    field->setToolTip(note);
    field->setAccessibleDescription(note);
}

void clear_mark(QLineEdit* field) {
    field->setPalette(QPalette()); // the parent's again
    field->setToolTip(QString());
    field->setAccessibleDescription(QString());
}

} // namespace

void IngredientApp::mark_uncounted_fields(const std::vector<RowText>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        set_mark(amount_rows_[i], uncounted_amount(rows[i].text));
}

// A mark holds for the text its field shows, so a field marked in a snapshot
// is marked again for what its text holds.
void IngredientApp::show_marks(const std::vector<bool>& uncounted) {
    for (std::size_t i = 0; i < uncounted.size() && i < amount_rows_.size(); ++i) {
        QLineEdit* field = amount_rows_[i];
        set_mark(field, uncounted[i] ? uncounted_amount(field->text()) : Uncounted::no);
    }
}

void IngredientApp::set_mark(QLineEdit* field, Uncounted why) {
    if (why != Uncounted::no && !marked_.contains(field)) {
        show_mark(field, uncounted_note(language, why));
        marked_.insert(field);
    } else if (why == Uncounted::no) {
        unmark(field);
    }
}

void IngredientApp::unmark(QLineEdit* field) {
    if (marked_.remove(field))
        clear_mark(field);
}

// A mark goes when its field's text changes, so the text it shows is the one
// that was marked.
void IngredientApp::translate_marks() {
    for (QLineEdit* field : std::as_const(marked_)) {
        const QString note = uncounted_note(language, uncounted_amount(field->text()));
        field->setToolTip(note);
        field->setAccessibleDescription(note);
    }
}

} // namespace panuvo
