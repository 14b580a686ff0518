// The sheet's rows as assistive technologies find them through Qt's
// accessibility interfaces: each row in view a label and an editable text
// named by its row and labelled by its label, whose text is read and set
// there, as one run of plain text.
#include "app_fixture.h"
#include "ui/sheet/sheet_accessible.h"
#include "ui/sheet/sheet_view.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTest>

using namespace panuvo;
using namespace panuvo::testing;

namespace {

class SheetAccessibility : public AppFixture {
protected:
    QAccessibleInterface* sheet_face() const {
        return QAccessible::queryAccessibleInterface(app->sheet_view);
    }
    // What a screen reader walks: role, name, value and the label, child by child.
    QStringList heard() const {
        QStringList lines;
        QAccessibleInterface* sheet = sheet_face();
        for (int i = 0; i < sheet->childCount(); ++i) {
            QAccessibleInterface* cell = sheet->child(i);
            EXPECT_EQ(sheet->indexOfChild(cell), i);
            EXPECT_EQ(cell->parent(), sheet);
            QString line = (cell->role() == QAccessible::EditableText ? "text " : "label ") +
                           cell->text(QAccessible::Name);
            if (cell->role() == QAccessible::EditableText)
                line += " = " + cell->text(QAccessible::Value);
            for (const auto& [other, kind] : cell->relations(QAccessible::Label))
                line += " <- " + other->text(QAccessible::Name);
            lines << line;
        }
        return lines;
    }
    QAccessibleInterface* face_of(const FieldRef& field) const {
        return static_cast<SheetAccessible*>(sheet_face())
            ->cell(field.row(), field.index().column());
    }
};

} // namespace

TEST_F(SheetAccessibility, EveryRowInViewIsALabelAndAnEditableTextNamedByItsRow) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(root));
    type("Lait (ml)", "100");
    extra_name(2)->setText("Noix");
    app->calc_btn->setFocus(); // every field drawn by the view
    const QStringList expected{"label Farine (g) :",
                               "text Farine (g) = 0 <- Farine (g) :",
                               "label Lait (ml) :",
                               "text Lait (ml) = 100 <- Lait (ml) :",
                               "label Sel (g) :",
                               "text Sel (g) = 0 <- Sel (g) :",
                               "text supplémentaire 1 = supplémentaire 1",
                               "label (g) :",
                               "text supplémentaire 1 (g) = 0 <- (g) :",
                               "text Noix = Noix",
                               "label (g) :",
                               "text Noix (g) = 0 <- (g) :",
                               "text supplémentaire 3 = supplémentaire 3",
                               "label (g) :",
                               "text supplémentaire 3 (g) = 0 <- (g) :"};
    EXPECT_EQ(heard(), expected);
    // The label names the field it labels.
    QAccessibleInterface* label = sheet_face()->child(2);
    ASSERT_EQ(label->relations(QAccessible::Labelled).size(), 1);
    EXPECT_EQ(label->relations(QAccessible::Labelled)[0].first, face_of(amount("Lait (ml)")));
    app->set_language(Lang::DE);
    EXPECT_EQ(heard()[1], "text Mehl (g) = 0 <- Mehl (g) :");
    // The field being edited is its line edit, in the field's place.
    QLineEdit* editor = amount("Milch (ml)").edit();
    QAccessibleInterface* edited = sheet_face()->child(3);
    EXPECT_EQ(edited->object(), editor);
    EXPECT_EQ(edited->parent(), sheet_face());
    EXPECT_EQ(sheet_face()->indexOfChild(edited), 3);
    EXPECT_EQ(edited->text(QAccessible::Name), "Milch (ml)");
    EXPECT_EQ(edited->text(QAccessible::Value), "100");
}

// As a form-filling tool does: the text set through the interface is the
// model's, and the whole text is one run of plain text.
TEST_F(SheetAccessibility, ATextIsReadAndSetThroughTheInterface) {
    QAccessibleInterface* salt = face_of(amount("Sel (g)"));
    QAccessibleEditableTextInterface* editable = salt->editableTextInterface();
    QAccessibleTextInterface* text = salt->textInterface();
    ASSERT_TRUE(editable && text);
    editable->replaceText(0, text->characterCount(), QStringLiteral("12,5"));
    EXPECT_EQ(amount("Sel (g)")->text(), "12,5");
    editable->insertText(2, QStringLiteral("0"));
    EXPECT_EQ(amount("Sel (g)")->text(), "120,5");
    salt->setText(QAccessible::Value, QStringLiteral("250"));
    EXPECT_EQ(text->text(0, text->characterCount()), "250");
    for (int offset : {0, 1, 2, 3}) {
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, 3)) << offset;
    }
    app->calculate_total();
    EXPECT_EQ(app->total_var.get(), "250.0 g");
}

TEST_F(SheetAccessibility, TheLockedSheetIsReadOnlyToAssistiveTechnologies) {
    QAccessibleInterface* flour = face_of(amount("Farine (g)"));
    EXPECT_TRUE(flour->state().editable);
    EXPECT_TRUE(flour->state().focusable);
    app->disable_ui_elements();
    EXPECT_FALSE(flour->state().editable);
    EXPECT_TRUE(flour->state().disabled);
    flour->setText(QAccessible::Value, QStringLiteral("7"));
    EXPECT_EQ(amount("Farine (g)")->text(), "0");
    EXPECT_TRUE(flour->actionInterface()->actionNames().isEmpty());
    app->enable_ui_elements();
    EXPECT_FALSE(flour->state().disabled);
}

// A screen reader moves the focus with the field's action; the field then
// says it is focused, and typing reaches it.
TEST_F(SheetAccessibility, TheFocusActionOpensTheField) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(root));
    QAccessibleInterface* milk = face_of(amount("Lait (ml)"));
    EXPECT_FALSE(milk->state().focused);
    milk->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_TRUE(milk->state().focused);
    EXPECT_FALSE(face_of(amount("Farine (g)"))->state().focused);
    QTest::keyClicks(QApplication::focusWidget(), "75");
    EXPECT_EQ(amount("Lait (ml)")->text(), "75");
}
