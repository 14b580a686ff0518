// What screen readers call the extra rows' fields: what the row shows now.
#include "ui/ingredient_app.h"

#include "data/extra_rows.h"
#include "worksheet/extra_names.h"

#include <QLineEdit>

namespace panuvo {

namespace {

void set_accessible_name(QWidget* widget, const QString& name) {
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

} // namespace

// The name field by the name it holds, or by the row's default name while
// it is blank; the amount by the same name in grams, as the row's "(g) :"
// label reads, without a second "(g)" after a name that ends in one.
void IngredientApp::name_extra_row(int index) {
    const QString& key = EXTRA_INGREDIENTS[std::size_t(index)];
    QLineEdit* name = extraname_entries.value(key);
    QString shown = name->text().trimmed();
    if (shown.isEmpty())
        shown = default_extra_name(language, index + 1);
    set_accessible_name(name, shown);
    const QString grams = QStringLiteral("(g)");
    set_accessible_name(entries.value(key), shown.endsWith(grams) ? shown : shown + u' ' + grams);
}

} // namespace panuvo
