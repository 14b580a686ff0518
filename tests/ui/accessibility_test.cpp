#include "app_fixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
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
        if (!control || qobject_cast<QLineEdit*>(w->parentWidget()) ||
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
    EXPECT_EQ(unnamed_controls(root), QStringList());
    app->open_multiplication_window();
    EXPECT_EQ(unnamed_controls(app->mult_window), QStringList());
    app->on_mult_window_close();
    app->open_recipe_window();
    EXPECT_EQ(unnamed_controls(app->recipe_window), QStringList());
}
