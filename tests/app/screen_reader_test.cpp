// The program as a screen reader hears it through AT-SPI: the built program
// on a private X server and D-Bus session, read with pyatspi by
// scripts/screen-reader-view: the main window in French, Dutch and German,
// the recipe and multiplication windows in French and German.
#include "support/process.h"

#include <QHash>
#include <QStringList>
#include <gtest/gtest.h>

namespace panuvo::testing {
namespace {

// The lines the script printed under each "== heading".
QHash<QString, QStringList> sections_of(const QString& output) {
    QHash<QString, QStringList> sections;
    QString heading;
    for (const QString& line : output.split(u'\n')) {
        if (line.startsWith(QStringLiteral("== ")))
            heading = line.mid(3);
        else if (!heading.isEmpty() &&
                 (line.startsWith(u' ') || line.startsWith(QStringLiteral("frame ")) ||
                  line.startsWith(QStringLiteral("dialog "))))
            sections[heading] << line.trimmed();
    }
    return sections;
}

struct Heard {
    const char* section;
    std::vector<const char*> lines;
};

TEST(ScreenReader, HearsEveryWindowInFrenchDutchAndGerman) {
    for (const char* tool : {"Xvfb", "xdotool", "dbus-run-session"})
        ASSERT_FALSE(find_tool(QString::fromLatin1(tool)).isEmpty())
            << tool << " is missing; scripts/install-deps --tests installs it";
    const ProcessResult run =
        run_process(QStringLiteral(PANUVO_SOURCE_DIR "/scripts/screen-reader-view"),
                    {QStringLiteral(PANUVO_PROGRAM)});
    ASSERT_TRUE(run.finished && run.exit_code == 0) << run.output.toStdString();
    const QHash<QString, QStringList> heard = sections_of(run.output);

    const Heard expected[] = {
        {"French, after the cream brioche and a typed name",
         {"frame \"Calculateur d'ingrédients\" [active]",
          "text 'Farine T45 (g)' text='500.00' [editable, focusable] "
          "labelled-by 'Farine T45 (g) :'",
          "text 'Crème (g)' text='Crème (g)' [editable, focusable]",
          "text 'Crème (g)' text='200.00' [editable, focusable] labelled-by '(g) :'",
          "text 'Noix' text='Noix' [editable, focusable]",
          "text 'Noix (g)' text='0' [editable, focusable] labelled-by '(g) :'",
          "text 'Poids total :' text='1029.0 g' [read-only, focusable] labelled-by 'Poids total :'",
          "combo box 'Choix de langue :' text='Français' [focusable, expandable, collapsed] "
          "labelled-by 'Choix de langue :'",
          "list '' selected=['Français'] [focusable]"}},
        {"Dutch, after the switch",
         {"frame 'Ingrediënten Calculator' [active]",
          "text 'extra 1' text='extra 1' [editable, focusable]",
          "text 'extra 1 (g)' text='200.00' [editable, focusable] labelled-by '(g) :'",
          "label 'Taalkeuze :' [read-only] label-for 'Taalkeuze :'",
          "combo box 'Taalkeuze :' text='Nederlands' [focusable, expandable, collapsed] "
          "labelled-by 'Taalkeuze :'",
          "text 'Nieuw totaalgewicht :' text='1029.0' [read-only, focusable] "
          "labelled-by 'Nieuw totaalgewicht :'",
          "push button 'Reset' [focusable] description='Ongedaan maken: Ctrl+Z'"}},
        {"German, after the switch",
         {"frame 'Zutatenrechner' [active]",
          "text 'zusätzlich 3' text='zusätzlich 3' [editable, focusable]",
          "text 'zusätzlich 3 (g)' text='0' [editable, focusable] labelled-by '(g) :'",
          "combo box 'Sprachauswahl :' text='Deutsch' [focusable, expandable, collapsed] "
          "labelled-by 'Sprachauswahl :'",
          "list '' selected=['Deutsch'] [focusable]",
          "text 'Gesamtgewicht :' text='1029.0 g' [read-only, focusable] "
          "labelled-by 'Gesamtgewicht :'",
          "push button 'Zurücksetzen' [focusable] description='Rückgängig: Strg+Z'"}},
        {"French, the multiplication window",
         {"dialog 'Calcul de multiplication' [active]",
          "text 'pièces, ligne 1' text='0' [editable, focusable]",
          "text 'poids par pièce (g), ligne 7' text='0' [editable, focusable] labelled-by 'poids "
          "par pièce (g), ligne 7'",
          "text 'Multiplier par :' text='' [editable, focusable]"}},
        {"French, the recipe window",
         {"dialog 'Choisir une recette' [active]",
          "list 'Choisir une recette' selected=[] [focusable]"}},
        {"German, the recipe window",
         {"dialog 'Rezept auswählen' [active]", "push button 'Abbrechen' [focusable]"}},
        {"German, the multiplication window",
         {"dialog 'Multiplikationsberechnung' [active]",
          "text 'Stück, Zeile 1' text='0' [editable, focusable]",
          "text 'Gewicht pro Stück (g), Zeile 7' text='0' [editable, focusable] "
          "labelled-by 'Gewicht pro Stück (g), Zeile 7'",
          "text 'Dividieren durch :' text='' [editable, focusable]"}},
        {"French, after Ctrl+Z twice",
         {"frame \"Calculateur d'ingrédients\" [active]",
          "text 'Crème (g)' text='200.00' [editable, focusable] labelled-by '(g) :'",
          "text 'Noix (g)' text='0' [editable, focusable] labelled-by '(g) :'",
          "combo box 'Choix de langue :' text='Français' [focusable, expandable, collapsed] "
          "labelled-by 'Choix de langue :'"}},
        {"German, after Ctrl+Shift+Z twice",
         {"frame 'Zutatenrechner' [active]",
          "text 'zusätzlich 1 (g)' text='200.00' [editable, focusable] labelled-by '(g) :'",
          "text 'zusätzlich 3' text='zusätzlich 3' [editable, focusable]",
          "combo box 'Sprachauswahl :' text='Deutsch' [focusable, expandable, collapsed] "
          "labelled-by 'Sprachauswahl :'"}},
    };
    for (const Heard& section : expected) {
        const QStringList& lines = heard.value(QString::fromUtf8(section.section));
        for (const char* line : section.lines)
            EXPECT_TRUE(lines.contains(QString::fromUtf8(line)))
                << section.section << ": not heard: " << line << "\nheard:\n"
                << lines.join(u'\n').toStdString();
    }
}

} // namespace
} // namespace panuvo::testing
