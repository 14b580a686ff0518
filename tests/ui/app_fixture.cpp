/*
 * Builds the application on a small in-memory catalogue for each test and takes it down
 * afterwards. The helpers find worksheet fields through the application's row maps and its grid,
 * so they hold no widgets themselves. Tests type through key events and then call settle, which
 * brings deletions and other due events to an end before anything is checked.
 */
#include "app_fixture.h"

#include "data/extra_rows.h"
#include "support/reference_data_of.h"
#include "support/sample_catalogue.h"

#include <QCoreApplication>
#include <QTest>

namespace panuvo::testing {

namespace {

const char* CONVERSIONS = R"~(<t><ingredient name="Melk (ml)"><conversion factor="2"/>
  </ingredient></t>)~";

// Neither recipe lists a translation for NL. The second one uses two of the extra rows and an
// amount with three decimals.
const char* RECIPES = R"~(<b>
  <recipe name="Brood"><translations>
    <translation lang="FR">Pain</translation><translation lang="EN">Bread</translation>
    <translation lang="DE">Brot</translation><translation lang="ES">Pan</translation>
    <translation lang="IT">Pane</translation></translations>
    <ingredients><ingredient name="Bloem (g)" amount="250"/><ingredient name="Melk (ml)" amount="75"/>
    <ingredient name="Gist" amount="5"/></ingredients></recipe>
  <recipe name="Roomdeeg"><translations>
    <translation lang="FR">Pâte à la crème</translation><translation lang="EN">Cream dough</translation>
    <translation lang="DE">Sahneteig</translation><translation lang="ES">Masa de nata</translation>
    <translation lang="IT">Impasto alla panna</translation></translations>
    <ingredients><ingredient name="Bloem (g)" amount="2.675"/><ingredient name="extra 1" amount="100"/>
    <ingredient name="extra 2" amount="1"/></ingredients></recipe>
</b>)~";

} // namespace

ReferenceData small_reference_data() {
    return reference_data_of(SAMPLE_CATALOGUE, CONVERSIONS, RECIPES);
}

// Steps at least once, so `w` comes back only when it is the sole stop. Some widget in the chain
// must accept Tab, or the loop does not end. Hidden and disabled widgets are not passed over.
QWidget* next_tab_stop(QWidget* w) {
    do
        w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus));
    return w;
}

void AppFixture::SetUp() {
    root = new QWidget;
    // Closing the main window deletes it, which turns the QPointer `root` null; tests read that as
    // the end of the program.
    root->setAttribute(Qt::WA_DeleteOnClose);
    app = std::make_unique<IngredientApp>(root, AppServices{data, dialogs, desktop, 1});
    ASSERT_TRUE(app->started());
}

void AppFixture::TearDown() {
    // The widgets go while the application object still exists. If a test has already closed the
    // window, the pointer is null and the delete does nothing.
    delete root.data();
    app.reset();
}

// Null for a row the worksheet does not have; `type` uses the result directly and so needs an
// existing row.
QLineEdit* AppFixture::amount(const QString& row) const {
    const auto found = app->entries.constFind(row);
    return found == app->entries.cend() ? nullptr
                                        : app->worksheet_grid().field(*found, Field::amount);
}

// `row` counts from 1: row 1 is EXTRA_INGREDIENTS[0].
QLineEdit* AppFixture::extra_name(int row) const {
    return app->worksheet_grid().field(app->extraname_entries.value(EXTRA_INGREDIENTS[row - 1]),
                                       Field::name);
}

QList<QLineEdit*> AppFixture::amount_fields() const {
    QList<QLineEdit*> fields;
    for (int row = 0; row < app->worksheet_grid().row_count(); ++row)
        fields << app->worksheet_grid().field(row, Field::amount);
    return fields;
}

QList<QLineEdit*> AppFixture::extra_name_fields() const {
    QList<QLineEdit*> fields;
    for (int row = 1; row <= int(EXTRA_INGREDIENTS.size()); ++row)
        fields << extra_name(row);
    return fields;
}

void AppFixture::type(const QString& row, const QString& text) const {
    QLineEdit* field = amount(row);
    field->selectAll();
    // Delete empties the field even when `text` is empty and no further key follows.
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

void AppFixture::settle() {
    // Deferred deletions are sent explicitly, since processEvents does not run them when no event
    // loop is active.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace panuvo::testing
