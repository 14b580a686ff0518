/*
 * Runs the application on small in-memory tables and lets tests reach its fields as a user would.
 * SetUp builds the window and the app on it; the field getters return FieldRefs, which open an
 * editor only when `edit` is called. `type` and `press` send key events to the widgets, and
 * `settle` handles what is still queued.
 */
#include "app_fixture.h"

#include "data/extra_rows.h"
#include "support/reference_data_of.h"
#include "support/sample_catalogue.h"
#include "ui/sheet/sheet_view.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

namespace panuvo::testing {

namespace {

const char* CONVERSIONS = R"~(<t><ingredient name="Melk (ml)"><conversion factor="2"/>
  </ingredient></t>)~";

// "Gist" is not in SAMPLE_CATALOGUE. The double nearest 2.675 lies just below it, so its exact
// value rounds to 2.67, not 2.68.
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

// Judges by focus policy alone, so hidden or disabled widgets count too. At least one widget in
// the circular chain must accept Tab, or the loop never ends.
QWidget* next_tab_stop(QWidget* w) {
    do
        w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus));
    return w;
}

void AppFixture::SetUp() {
    root = new QWidget;
    root->setAttribute(Qt::WA_DeleteOnClose);
    app = std::make_unique<IngredientApp>(root, AppServices{data, dialogs, desktop, 1});
    ASSERT_TRUE(app->started());
}

void AppFixture::TearDown() {
    // Null when a test has closed the window and it was deleted, which makes this a no-op. The app
    // goes second, so it still exists while the window is destroyed.
    delete root.data();
    app.reset();
}

QLineEdit* FieldRef::edit() const {
    app_->sheet_view->open_field(index(), false);
    // Null unless the sheet really moved to this field, so the editor of another field is never
    // returned.
    return app_->sheet_view->currentIndex() == index() ? app_->sheet_view->editor() : nullptr;
}

FieldRef AppFixture::amount(const QString& row) const {
    EXPECT_TRUE(app->entries().contains(row)) << row.toStdString();
    // An unknown name fails the test but does not stop it: the reference then points to row 0.
    return {app.get(), app->entries().value(row, 0), Field::amount};
}

// Rows count from 1 here and from 0 in the sheet.
FieldRef AppFixture::extra_name(int row) const {
    return {app.get(), app->sheet().extra_row(row - 1), Field::name};
}

QList<FieldRef> AppFixture::amount_fields() const {
    QList<FieldRef> fields;
    for (int row = 0; row < app->sheet().row_count(); ++row)
        fields.append({app.get(), row, Field::amount});
    return fields;
}

QList<FieldRef> AppFixture::extra_name_fields() const {
    QList<FieldRef> fields;
    for (int row = 1; row <= int(EXTRA_INGREDIENTS.size()); ++row)
        fields << extra_name(row);
    return fields;
}

void AppFixture::type(const QString& row, const QString& text) const {
    QLineEdit* field = amount(row).edit();
    ASSERT_TRUE(field) << row.toStdString();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    // An empty `text` just leaves the field cleared.
    QTest::keyClicks(field, text);
}

void AppFixture::press(QKeyCombination key) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_TRUE(target);
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
    settle();
}

const ReferenceData& shipped_reference_data() {
    // Loaded once, at the first call. If that fails, only the calling test reports it, and later
    // callers get empty tables.
    static const ReferenceData data = [] {
        Result<ReferenceData, StartupFailure> loaded =
            load_reference_data(QCoreApplication::applicationDirPath());
        EXPECT_TRUE(loaded.ok());
        return loaded.ok() ? std::move(loaded).value() : ReferenceData{};
    }();
    return data;
}

void AppFixture::settle() {
    // Deferred deletions are sent explicitly because processEvents alone does not carry them out
    // when no event loop is running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace panuvo::testing
