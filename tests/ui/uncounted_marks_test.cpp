// Amounts that count for nothing are marked after each calculation, and the
// mark changes nothing that any operation computes.
#include "app_fixture.h"
#include "ui/sheet/field_mark.h"
#include "ui/sheet/sheet_delegate.h"
#include "ui/sheet/sheet_view.h"

#include <QPushButton>
#include <QTest>

using namespace panuvo;
using namespace panuvo::testing;

namespace {

class UncountedMarks : public AppFixture {
protected:
    bool marked(const QString& row) const {
        const FieldRef field = amount(row);
        const bool noted = !field->toolTip().isEmpty();
        EXPECT_EQ(field->accessibleDescription(), field->toolTip());
        const QColor inside = pixel_inside(field);
        EXPECT_EQ(noted, inside.red() - inside.green() > 40) << row.toStdString();
        return noted;
    }
    // The colour drawn inside a field, at its right and above its text,
    // which a long number fills to the edge.
    QColor pixel_inside(const FieldRef& field) const {
        const QImage image = view_image();
        const QRect area = field_area(field);
        return image.pixelColor(area.right() - 4, area.top() + 4);
    }
    QRect field_area(const FieldRef& field) const {
        const auto* delegate = static_cast<SheetDelegate*>(app->sheet_view->itemDelegate());
        return delegate->field_rect(app->sheet_view->visualRect(field.index()), field.field());
    }
    // As painted once the events due have run: a switch lays the view out
    // again after it returns.
    QImage view_image() const {
        settle();
        return app->sheet_view->viewport()->grab().toImage();
    }
    QStringList marked_rows() const {
        QStringList rows;
        for (const QString& row :
             QStringList{"Farine (g)", "Lait (ml)", "Sel (g)", "extra 1", "extra 2"})
            if (marked(row))
                rows << row;
        return rows;
    }
    // Flour "500g", milk 100 ml, salt "-200", extra 1 empty, extra 2 "1 000".
    void type_sheet() {
        type("Farine (g)", "500g");
        type("Lait (ml)", "100");
        type("Sel (g)", "-200");
        type("extra 1", "");
        type("extra 2", "1 000");
    }
};

} // namespace

TEST_F(UncountedMarks, CalculatingMarksTypedTextThatCountsZeroAndChangesNothing) {
    type_sheet();
    // Typing alone marks nothing; the calculation does.
    EXPECT_EQ(marked_rows(), QStringList());
    // This first draft, made before any mark exists, is the reference for the one sent after the
    // calculation.
    app->send_email();
    QTest::mouseClick(app->calc_btn, Qt::LeftButton);
    // "1 000" is marked as well: the space keeps it from being read as 1000. The empty extra 1
    // counts for nothing but has no text to mark.
    EXPECT_EQ(marked_rows(), QStringList({"Farine (g)", "Sel (g)", "extra 2"}));
    EXPECT_EQ(amount("Farine (g)")->toolTip(), "pas un nombre : compte pour 0");
    EXPECT_EQ(amount("Sel (g)")->toolTip(), "négatif : compte pour 0");
    EXPECT_EQ(app->total_var.get(), "200.0 g");
    EXPECT_EQ(amount("Farine (g)")->text(), "500g");
    EXPECT_EQ(amount("Sel (g)")->text(), "-200");
    // The listing reads the texts as they were.
    app->total_var.set("0 g");
    // The draft carries the total too, which is why it was set back first. Otherwise the two URLs
    // would differ by the new total alone.
    app->send_email();
    ASSERT_EQ(desktop.opened_urls.size(), 2u);
    EXPECT_EQ(desktop.opened_urls[1], desktop.opened_urls[0]);
}

// A number too large for a double is a number: its mark says what is wrong
// with it, in decimals, with an exponent or with a comma alike.
TEST_F(UncountedMarks, ANumberTooLargeIsMarkedTooLargeNotAsNoNumber) {
    type("Farine (g)", "1.8e308");
    type("Sel (g)", QString(400, u'9'));
    type("extra 1", "1,8e308");
    type("Lait (ml)", "100");
    QTest::mouseClick(app->calc_btn, Qt::LeftButton);
    EXPECT_EQ(marked_rows(), QStringList({"Farine (g)", "Sel (g)", "extra 1"}));
    for (const char* row : {"Farine (g)", "Sel (g)", "extra 1"})
        EXPECT_EQ(amount(row)->toolTip(), "trop grand : compte pour 0") << row;
    EXPECT_EQ(app->total_var.get(), "200.0 g");
}

TEST_F(UncountedMarks, AMarkGoesWithItsTextAndWithAReset) {
    type_sheet();
    app->calculate_total();
    // New text drops the mark of its own row at once, without a calculation, and leaves the other
    // rows marked.
    type("Farine (g)", "500");
    EXPECT_EQ(marked_rows(), QStringList({"Sel (g)", "extra 2"}));
    app->reset_values();
    EXPECT_EQ(marked_rows(), QStringList());
}

TEST_F(UncountedMarks, RescalingWritesWhatItAlwaysWroteAndLeavesNoMark) {
    type_sheet();
    app->calculate_total();
    // 400 is twice the total of 200, so milk goes from 100 to 200.0. Rows that counted for nothing
    // are written as 0.0, a valid number that needs no mark.
    app->rescale_values(400);
    EXPECT_EQ(amount("Farine (g)")->text(), "0.0");
    EXPECT_EQ(amount("Lait (ml)")->text(), "200.0");
    EXPECT_EQ(amount("extra 2")->text(), "0.0");
    EXPECT_EQ(app->total_var.get(), "400.0 g");
    EXPECT_EQ(marked_rows(), QStringList());
}

TEST_F(UncountedMarks, RecipeLoadingClearsTheMarksOfTheRowsItResets) {
    type_sheet();
    app->calculate_total();
    app->load_recipe("Pain");
    EXPECT_EQ(marked_rows(), QStringList());
    EXPECT_EQ(app->total_var.get(), "400.0 g");
}

TEST_F(UncountedMarks, TheNoteFollowsTheLanguage) {
    type("Sel (g)", "abc");
    type("Farine (g)", "-5");
    app->calculate_total();
    // No calculation follows the switch, so the existing notes themselves must be translated, both
    // the one for text and the one for negatives. Rows are then found by their German names.
    app->set_language(Lang::DE);
    EXPECT_TRUE(marked("Salz (g)"));
    EXPECT_EQ(amount("Salz (g)")->toolTip(), QString::fromUtf8("keine Zahl: zählt als 0"));
    EXPECT_EQ(amount("Mehl (g)")->toolTip(), QString::fromUtf8("negativ: zählt als 0"));
}

// What the baker sees: the colour inside a field, right of its text, with
// the main window locked by a secondary window, in a light and a dark
// palette; and the mark's text, which reads on its tint at 4.5:1 at least.
TEST_F(UncountedMarks, MarksStayVisibleAndReadableWhileTheMainWindowIsLocked) {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 45));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Disabled, QPalette::Base, QColor(45, 45, 45));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    const std::pair<const char*, QPalette> palettes[] = {{"light", root->palette()},
                                                         {"dark", dark}};
    // The text's strongest pixel against the field's background.
    const auto text_contrast = [this](const FieldRef& field) {
        const QImage image = view_image();
        const QRect area = field_area(field).adjusted(3, 3, -3, -3);
        const QColor background = image.pixelColor(area.right() - 1, area.center().y());
        double best = 1;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x < area.left() + area.width() / 2; ++x)
                best = std::max(best, contrast_ratio(image.pixelColor(x, y), background));
        return best;
    };
    for (const auto& [name, palette] : palettes) {
        app->reset_values();
        root->setPalette(palette);
        type("Sel (g)", "-200");
        type("Farine (g)", "12");
        app->calculate_total();
        app->calc_btn->setFocus(); // the fields drawn by the view, not a line edit
        ASSERT_TRUE(marked("Sel (g)")) << name;
        const QColor marked_open = pixel_inside(amount("Sel (g)"));
        EXPECT_GE(text_contrast(amount("Sel (g)")), 4.5) << name;
        app->open_multiplication_window();
        ASSERT_FALSE(amount("Sel (g)")->isEnabled());
        const QColor marked_locked = pixel_inside(amount("Sel (g)"));
        const QColor plain_locked = pixel_inside(amount("Farine (g)"));
        EXPECT_NE(marked_locked, plain_locked) << name;
        EXPECT_GT(marked_locked.red() - marked_locked.green(), 40) << name;
        EXPECT_GT(marked_open.red() - marked_open.green(), 40) << name;
        EXPECT_GE(text_contrast(amount("Sel (g)")), 4.5) << name << " locked";
        app->on_mult_window_close();
        settle();
    }
}
