// Amount fields that count for nothing are marked after each calculation of
// the total, so that a typed "500g" does not vanish into the total unseen.
// The rules stay as they are: nothing is refused or rewritten.
#include "ui/ingredient_app.h"

#include "worksheet/uncounted_amounts.h"
#include "worksheet/uncounted_note.h"

namespace panuvo {

void IngredientApp::mark_uncounted_fields(const std::vector<AmountReading>& amounts) {
    sheet_->begin_changes(); // told to the view as one change
    for (std::size_t i = 0; i < amounts.size(); ++i)
        set_mark(int(i), amounts[i].uncounted);
    sheet_->end_changes();
}

// A mark holds for the text its field shows, so a field marked in a snapshot
// is marked again for what its text holds.
void IngredientApp::show_marks(const std::vector<bool>& uncounted) {
    for (int row = 0; row < int(uncounted.size()) && row < sheet_->row_count(); ++row)
        set_mark(row, uncounted[std::size_t(row)]
                          ? uncounted_amount(sheet_->text(row, Field::amount))
                          : Uncounted::no);
}

void IngredientApp::set_mark(int row, Uncounted why) {
    if (why == Uncounted::no)
        sheet_->set_note(row, QString());
    else if (sheet_->note(row).isEmpty())
        sheet_->set_note(row, uncounted_note(language, why));
}

// A mark goes when its field's text changes, so the text it holds is the one
// that was marked.
void IngredientApp::translate_marks() {
    for (int row = 0; row < sheet_->row_count(); ++row)
        if (!sheet_->note(row).isEmpty())
            sheet_->set_note(
                row, uncounted_note(language, uncounted_amount(sheet_->text(row, Field::amount))));
}

} // namespace panuvo
