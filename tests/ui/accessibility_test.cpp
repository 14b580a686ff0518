#include "app_fixture.h"
#include "texts/texts.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>

using namespace panuvo;
using namespace panuvo::testing;

namespace {

// Every control of `window` that has no name for screen readers.
QStringList unnamed_controls(QWidget* window) {
    QStringList unnamed;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                             qobject_cast<QComboBox*>(w) || qobject_cast<QListWidget*>(w);
        // A hidden control is none that anyone meets (the sheet's table keeps
        // a corner button for headers it does not show).
        if (!control || !w->isVisibleTo(window) || qobject_cast<QLineEdit*>(w->parentWidget()) ||
            qobject_cast<QComboBox*>(w->parentWidget()))
            continue;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        if (!face || face->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << QString::fromLatin1(w->metaObject()->className()) + " " + w->objectName();
    }
    return unnamed;
}

class Accessibility : public AppFixture {};

} // namespace

TEST_F(Accessibility, EveryControlOfEveryWindowHasAName) {
    // Comparing with an empty list, not just asking whether it is empty, makes a failure print the
    // class and object name of each unnamed control.
    EXPECT_EQ(unnamed_controls(root), QStringList());
    app->open_multiplication_window();
    EXPECT_EQ(unnamed_controls(app->mult_window), QStringList());
    app->on_mult_window_close();
    app->open_recipe_window();
    EXPECT_EQ(unnamed_controls(app->recipe_window), QStringList());
}

namespace {

QString accessible_name(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

} // namespace

// What a screen reader hears of the two secondary windows after a switch
// of language: a dialog named by its title, and fields named by what they
// hold, in that language.
TEST_F(Accessibility, SecondaryWindowsAreDialogsNamedInTheCurrentLanguage) {
    struct Case {
        Lang lang;
        const char* rescale_title;
        const char* recipe_title;
        const char* count_7;
        const char* weight_1;
    };
    const Case cases[] = {
        {Lang::DE, "Multiplikationsberechnung", "Rezept auswählen", "Stück, Zeile 7",
         "Gewicht pro Stück (g), Zeile 1"},
        {Lang::NL, "Multiplicatie Berekening", "Kies een recept", "stuks, regel 7",
         "gewicht per stuk (g), regel 1"},
    };
    for (const Case& c : cases) {
        app->set_language(c.lang);
        app->open_multiplication_window();
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(app->mult_window);
        EXPECT_EQ(window->role(), QAccessible::Dialog);
        EXPECT_EQ(window->text(QAccessible::Name), QString::fromUtf8(c.rescale_title));
        EXPECT_EQ(accessible_name(app->left_entries[6]), QString::fromUtf8(c.count_7));
        EXPECT_EQ(accessible_name(app->right_entries[0]), QString::fromUtf8(c.weight_1));
        EXPECT_EQ(accessible_name(app->multiply_entry), text(c.lang, Key::multiply_by));
        // Each weight is labelled by the " g " beside it, which a screen
        // reader speaks as the field's name.
        for (QLineEdit* weight : app->right_entries) {
            const auto labels =
                QAccessible::queryAccessibleInterface(weight)->relations(QAccessible::Label);
            ASSERT_EQ(labels.size(), 1);
            auto* unit = qobject_cast<QLabel*>(labels.front().first->object());
            ASSERT_TRUE(unit);
            EXPECT_EQ(unit->text(), " g ");
            EXPECT_EQ(labels.front().first->text(QAccessible::Name), accessible_name(weight));
        }
        app->on_mult_window_close();
        app->open_recipe_window();
        window = QAccessible::queryAccessibleInterface(app->recipe_window);
        EXPECT_EQ(window->role(), QAccessible::Dialog);
        EXPECT_EQ(window->text(QAccessible::Name), QString::fromUtf8(c.recipe_title));
        app->on_recipe_window_close();
        settle();
    }
}
