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

// The widget that Tab moves the focus to from `w`.
QWidget* next_tab_stop(QWidget* w);

// The main window built on the small catalogue, with recording dialogs and
// desktop and 1 ms start-up notices.
class AppFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The worksheet's widgets, through the grid: each holds its row's texts.
    QLineEdit* amount(const QString& row) const;
    QLineEdit* extra_name(int row) const;
    QLabel* label(int row) const { return app->worksheet_grid().label_widget(row); }
    QList<QLineEdit*> amount_fields() const;
    QList<QLineEdit*> extra_name_fields() const;
    // Types `text` into the amount field of `row`, replacing its text.
    void type(const QString& row, const QString& text) const;
    // Runs the events that are due, deferred deletions included.
    static void settle();

    ReferenceData data = small_reference_data();
    FakeDialogs dialogs;
    FakeDesktop desktop;
    QPointer<QWidget> root;
    std::unique_ptr<IngredientApp> app;
};

} // namespace panuvo::testing
