// What a screen reader finds in the main window, through Qt's accessibility
// interfaces, after a switch to German and to Dutch: roles, names, the
// labels' relations and the fields' states.
#include "app_fixture.h"
#include "ui/sheet/sheet_accessible.h"
#include "ui/sheet/sheet_view.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>

using namespace panuvo;
using namespace panuvo::testing;

namespace {

struct LanguageCase {
    const char* menu_entry;
    const char* title;
    const char* language_label;
    const char* total_label;
    const char* newtotal_label;
    const char* third_extra_name; // the default
};

const LanguageCase LANGUAGE_CASES[] = {
    {"Deutsch", "Zutatenrechner",
     "Sprachauswahl :", "Gesamtgewicht :", "Neues Gesamtgewicht :", "zusätzlich 3"},
    {"Nederlands", "Ingrediënten Calculator",
     "Taalkeuze :", "Totaal gewicht :", "Nieuw totaalgewicht :", "extra 3"},
};

QAccessibleInterface* face(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

QString name_of(QObject* object) {
    return face(object)->text(QAccessible::Name);
}

// Whether `from` has `relation` to `to`: QAccessible::Label reads "is
// labelled by", QAccessible::Labelled "is the label of".
bool related(QObject* from, QObject* to, QAccessible::Relation relation) {
    for (const auto& [other, kind] : face(from)->relations(relation))
        if (other->object() == to && kind == relation)
            return true;
    return false;
}

QString text_interface_text(QObject* object) {
    QAccessibleTextInterface* text = face(object)->textInterface();
    return text ? text->text(0, text->characterCount()) : QStringLiteral("<no text interface>");
}

class MainWindowAccessibility : public AppFixture {
protected:
    void choose(const LanguageCase& language) {
        const int index = app->language_menu->findText(QString::fromUtf8(language.menu_entry));
        ASSERT_GE(index, 0);
        app->language_menu->setCurrentIndex(index);
        emit app->language_menu->activated(index);
    }
    // What a screen reader finds of a field of the sheet.
    QAccessibleInterface* face_of(const FieldRef& field) const {
        auto* sheet = static_cast<SheetAccessible*>(face(app->sheet_view));
        return sheet->cell(field.row(), field.index().column());
    }
    // The accessible names of an extra row's name field and amount field.
    QStringList extra_row_names(int row) const {
        return {face_of(extra_name(row))->text(QAccessible::Name),
                face_of(amount(QStringLiteral("extra %1").arg(row)))->text(QAccessible::Name)};
    }
};

} // namespace

TEST_F(MainWindowAccessibility, TheMainWindowIsAFrameNamedByItsTitle) {
    for (const LanguageCase& language : LANGUAGE_CASES) {
        choose(language);
        EXPECT_EQ(face(root)->role(), QAccessible::Window) << language.menu_entry;
        EXPECT_EQ(name_of(root), QString::fromUtf8(language.title));
    }
    // Only a window of its own: one that the main window owns is no frame.
    app->open_multiplication_window();
    EXPECT_NE(face(app->mult_window)->role(), QAccessible::Window);
}

TEST_F(MainWindowAccessibility, TheLanguageSelectorIsNamedByItsLabelAndShowsItsEntry) {
    QComboBox* selector = app->language_menu;
    for (const LanguageCase& language : LANGUAGE_CASES) {
        choose(language);
        const QString entry = QString::fromUtf8(language.menu_entry);
        EXPECT_EQ(face(selector)->role(), QAccessible::ComboBox);
        EXPECT_EQ(name_of(selector), QString::fromUtf8(language.language_label));
        EXPECT_TRUE(related(selector, app->language_label, QAccessible::Label));
        EXPECT_TRUE(related(app->language_label, selector, QAccessible::Labelled));
        EXPECT_FALSE(face(selector)->state().editable);
        // The entry, as its value, its text, and the selected line of its list.
        EXPECT_EQ(face(selector)->text(QAccessible::Value), entry);
        EXPECT_EQ(text_interface_text(selector), entry);
        QAccessibleInterface* list = face(selector)->child(0);
        ASSERT_TRUE(list);
        QStringList selected;
        for (int i = 0; i < list->childCount(); ++i)
            if (list->child(i)->state().selected)
                selected << list->child(i)->text(QAccessible::Name);
        EXPECT_EQ(selected, QStringList{entry});
    }
}

TEST_F(MainWindowAccessibility, TheDisplaysAreReadOnlyTextNamedByTheirLabels) {
    type("Lait (ml)", "100");
    app->calculate_total();
    for (const LanguageCase& language : LANGUAGE_CASES) {
        choose(language);
        const std::pair<QLineEdit*, QLabel*> displays[] = {
            {app->total_entry, app->total_label}, {app->newtotal_entry, app->newtotal_label}};
        for (const auto& [display, label] : displays) {
            const QAccessible::State state = face(display)->state();
            EXPECT_EQ(face(display)->role(), QAccessible::EditableText);
            EXPECT_TRUE(state.readOnly) << label->text().toStdString();
            EXPECT_FALSE(state.editable) << label->text().toStdString();
            EXPECT_TRUE(state.focusable);
            EXPECT_EQ(name_of(display), label->text());
            EXPECT_TRUE(related(display, label, QAccessible::Label));
        }
        EXPECT_EQ(name_of(app->total_entry), QString::fromUtf8(language.total_label));
        EXPECT_EQ(name_of(app->newtotal_entry), QString::fromUtf8(language.newtotal_label));
        EXPECT_EQ(text_interface_text(app->total_entry), "200.0 g");
        EXPECT_EQ(text_interface_text(app->newtotal_entry), "200.0");
    }
    // A field that takes typing stays editable.
    EXPECT_TRUE(face_of(amount("Melk (ml)"))->state().editable);
}

// By what the row shows: the cream after a recipe, a typed name, the
// default name of the language while the name is blank; never "extra 1".
TEST_F(MainWindowAccessibility, TheExtraRowsAreNamedByWhatTheyShow) {
    for (const LanguageCase& language : LANGUAGE_CASES) {
        choose(language);
        const QString third = QString::fromUtf8(language.third_extra_name);
        EXPECT_EQ(extra_row_names(3), QStringList({third, third + " (g)"}));
        app->open_recipe_window();
        app->recipe_window->findChild<QListWidget*>("recipe_list")->setCurrentRow(1);
        settle();
        const QString cream = app->language == Lang::DE ? "Sahne (g)" : "Room (g)";
        EXPECT_EQ(extra_row_names(1), QStringList({cream, cream}));
        EXPECT_EQ(extra_row_names(2), QStringList({"extra 2", "extra 2 (g)"}));
        extra_name(3)->setText("Nüsse");
        EXPECT_EQ(extra_row_names(3), QStringList({"Nüsse", "Nüsse (g)"}));
        extra_name(3)->setText("  ");
        EXPECT_EQ(extra_row_names(3), QStringList({third, third + " (g)"}));
    }
}
