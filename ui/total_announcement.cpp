// What screen readers hear of the totals: each operation that writes a
// display (calculating, a recipe, a rescale, a reset, an undo) has the new
// total spoken, while the focus stays on the button or field it was on.
#include "ui/ingredient_app.h"

#include "ui/accessibility/accessible_announcement.h"

#include <QLabel>

namespace panuvo {

void IngredientApp::announce_totals_on_change() {
    totals_announcement_ = new Announcement(root);
    QObject::connect(&total_var, &SharedText::changed, root, [this] { announce_totals(); });
    QObject::connect(&newtotal_var, &SharedText::changed, root, [this] { announce_totals(); });
}

// "Poids total : 734.5 g". Every operation leaves the new-total display at
// the same number, which is not said twice.
void IngredientApp::announce_totals() {
    totals_announcement_->announce(total_label->text() + u' ' + total_var.get());
}

} // namespace panuvo
