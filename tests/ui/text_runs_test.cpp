// How screen readers read the text of every line edit of the program: Orca
// rebuilds a field's line from its runs of text attributes, so a field must
// hand its whole text out as one run, whatever the offset asked for.
#include "app_fixture.h"
#include "ui/sheet/sheet_accessible.h"
#include "ui/sheet/sheet_view.h"

#include <QAccessible>
#include <QDialog>
#include <QLocale>

using namespace panuvo;
using namespace panuvo::testing;

namespace {

struct Run {
    int start;
    int end;
};

// The run of text attributes at each offset of `edit`'s accessible text.
std::vector<Run> runs_of(QLineEdit* edit) {
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(edit)->textInterface();
    std::vector<Run> runs;
    if (!text)
        return runs;
    for (int offset = 0; offset <= text->characterCount(); ++offset) {
        Run run{-1, -1};
        text->attributes(offset, &run.start, &run.end);
        runs.push_back(run);
    }
    return runs;
}

// Every field whose runs are not the whole text, with what they were.
QStringList broken_runs(const QList<QLineEdit*>& edits) {
    QStringList broken;
    for (QLineEdit* edit : edits) {
        const int length = int(edit->text().size());
        for (const Run& run : runs_of(edit))
            if (run.start != 0 || run.end != length) {
                broken << QStringLiteral("%1 '%2': [%3,%4]")
                              .arg(QAccessible::queryAccessibleInterface(edit)->text(
                                       QAccessible::Name),
                                   edit->text())
                              .arg(run.start)
                              .arg(run.end);
                break;
            }
        if (runs_of(edit).empty())
            broken << edit->accessibleName() + QStringLiteral(": no text interface");
    }
    return broken;
}

class TextRuns : public AppFixture {
protected:
    // What a screen reader reads of a field of the sheet, drawn or edited.
    QAccessibleInterface* sheet_cell(const FieldRef& field) const {
        return static_cast<SheetAccessible*>(QAccessible::queryAccessibleInterface(app->sheet_view))
            ->cell(field.row(), field.index().column());
    }
    // Every field of the sheet whose runs are not its whole text.
    QStringList broken_sheet_runs() const {
        QStringList broken;
        for (const FieldRef& field : amount_fields() + extra_name_fields()) {
            QAccessibleTextInterface* text = sheet_cell(field)->textInterface();
            for (int offset = 0; offset <= text->characterCount(); ++offset) {
                int start = -1;
                int end = -1;
                text->attributes(offset, &start, &end);
                if (start != 0 || end != int(field.text().size())) {
                    broken << field.accessibleName() + ": " + field.text();
                    break;
                }
            }
        }
        return broken;
    }
};

// What the issue was heard as: "250" as "25", "-5" as "dash", "0" as
// nothing, "supplémentaire 1" as "supplémentaire".
const char* const TYPED[] = {"250", "abc", "-5", "0", "supplémentaire 1", ""};

} // namespace

TEST_F(TextRuns, EveryFieldOfTheMainWindowIsOneRun) {
    type("Farine (g)", "250");
    app->calculate_total();
    // The two displays and the line edit the sheet has open; the sheet's
    // other fields are drawn, and read through the sheet's cells below.
    QList<QLineEdit*> fields = root->findChildren<QLineEdit*>();
    ASSERT_EQ(fields.size(), 3);
    for (const char* typed : TYPED) {
        for (QLineEdit* field : fields)
            if (!field->isReadOnly())
                field->setText(QString::fromUtf8(typed));
        for (const FieldRef& field : amount_fields() + extra_name_fields())
            field.setText(QString::fromUtf8(typed));
        EXPECT_EQ(broken_runs(fields), QStringList()) << typed;
        EXPECT_EQ(broken_sheet_runs(), QStringList()) << typed;
    }
}

TEST_F(TextRuns, EveryFieldOfTheMultiplicationWindowIsOneRun) {
    app->open_multiplication_window();
    const QList<QLineEdit*> fields = app->mult_window->findChildren<QLineEdit*>();
    ASSERT_EQ(fields.size(), 16);
    for (const char* typed : TYPED) {
        for (QLineEdit* field : fields)
            field->setText(QString::fromUtf8(typed));
        EXPECT_EQ(broken_runs(fields), QStringList()) << typed;
    }
}

// By class: a prompt's field, or any line edit a window adds later.
TEST_F(TextRuns, AnyLineEditOfTheProgramIsOneRun) {
    QDialog prompt(root);
    auto* field = new QLineEdit(QStringLiteral("Pain de mie"), &prompt);
    field->setObjectName(QStringLiteral("prompt_field"));
    EXPECT_EQ(broken_runs({field}), QStringList());
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(field)->editableTextInterface());
}

namespace {

QString attributes_of(QAccessibleInterface* face) {
    int start = 0;
    int end = 0;
    return face->textInterface()->attributes(0, &start, &end);
}

QString attributes_of(QLineEdit* edit) {
    return attributes_of(QAccessible::queryAccessibleInterface(edit));
}

} // namespace

// A speech engine picks its voice by the language of the application and
// of each text; without one, French was read with an English voice.
TEST_F(TextRuns, EachTextIsInTheInterfaceLanguage) {
    const struct {
        Lang lang;
        const char* locale;
        const char* attributes;
    } cases[] = {{Lang::FR, "fr_FR", "language:fr-FR;"},
                 {Lang::DE, "de_DE", "language:de-DE;"},
                 {Lang::NL, "nl_NL", "language:nl-NL;"},
                 {Lang::IT, "it_IT", "language:it-IT;"}};
    for (const auto& c : cases) {
        app->set_language(c.lang);
        EXPECT_EQ(QLocale().name(), c.locale);
        const FieldRef first = amount(app->get_ingredients().front());
        EXPECT_EQ(attributes_of(sheet_cell(first)), c.attributes); // as the sheet shows it
        EXPECT_EQ(attributes_of(first.edit()), c.attributes);      // and as it is edited
        EXPECT_EQ(attributes_of(app->total_entry), c.attributes);
        app->open_multiplication_window();
        EXPECT_EQ(attributes_of(app->right_entries.front()), c.attributes);
        app->on_mult_window_close();
        settle();
    }
}
