#pragma once

#include "fakes.h"
#include "support/qt_printers.h"
#include "ui/ingredient_app.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace panuvo::testing {

// A small catalogue: flour (g), milk (ml, factor 2 g/ml), salt (g), with
// a bread recipe and a cream recipe.
ReferenceData small_reference_data();

// The shipped catalogue and recipe book beside the test program, read once.
const ReferenceData& shipped_reference_data();

// The widget that Tab moves the focus to from `w`.
QWidget* next_tab_stop(QWidget* w);

// A field of the worksheet, read and written through the sheet's model as
// the operations and the typing do, and worked with keys and clicks through
// the line edit that the sheet's view opens on it.
class FieldRef {
public:
    FieldRef(IngredientApp* app, int row, Field field) : app_(app), row_(row), field_(field) {}
    const FieldRef* operator->() const { return this; }
    bool operator==(const FieldRef& other) const {
        return row_ == other.row_ && field_ == other.field_;
    }

    int row() const { return row_; }
    Field field() const { return field_; }
    QModelIndex index() const { return app_->sheet().cell(row_, field_); }
    QString text() const { return app_->sheet().text(row_, field_); }
    // As typed: the model's text at once.
    void setText(const QString& text) const { app_->sheet().setData(index(), text); }
    void clear() const { setText(QString()); }
    bool isEnabled() const { return app_->sheet().enabled(row_, field_); }
    QString toolTip() const { return index().data(Qt::ToolTipRole).toString(); }
    QString accessibleDescription() const {
        return index().data(Qt::AccessibleDescriptionRole).toString();
    }
    QString accessibleName() const { return index().data(Qt::AccessibleTextRole).toString(); }
    // The line edit the view opens on the field, with the focus; null for a
    // field that takes no typing.
    QLineEdit* edit() const;

private:
    IngredientApp* app_;
    int row_;
    Field field_;
};

// A row's label, as the view shows it.
struct LabelRef {
    QString shown;
    const LabelRef* operator->() const { return this; }
    QString text() const { return shown; }
};

// The main window built on the small catalogue, with recording dialogs and
// desktop and 1 ms start-up notices.
class AppFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The worksheet's fields by row name, and extra row 1 to 3's name.
    FieldRef amount(const QString& row) const;
    FieldRef extra_name(int row) const;
    LabelRef label(int row) const { return {app->sheet().label(row)}; }
    QList<FieldRef> amount_fields() const;
    QList<FieldRef> extra_name_fields() const;
    // Types `text` into the amount field of `row`, replacing its text: with
    // keys, into the line edit the view opens on it.
    void type(const QString& row, const QString& text) const;
    // Runs the events that are due, deferred deletions included.
    static void settle();
    // Presses `key` as the baker does, to whatever has the focus, and
    // settles.
    static void press(QKeyCombination key);

    ReferenceData data = small_reference_data();
    FakeDialogs dialogs;
    FakeDesktop desktop;
    QPointer<QWidget> root;
    std::unique_ptr<IngredientApp> app;
};

} // namespace panuvo::testing
