// What the Orca screen reader speaks while a blind baker works the built
// program by keyboard in French and switches to German: the walk of
// scripts/screen-reader-speech, Orca and speech-dispatcher in a private
// session, each utterance logged. The faults it guards were heard as: "25
// selected" for 250, no total after any operation, "Info." for each
// start-up notice, no unit for the weight per piece, no locale, and Ctrl+Z
// after a switch that kept the new language.
#include "support/process.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

namespace panuvo::testing {
namespace {

// The walk as one sequence: "@stop" before what Orca spoke at that stop,
// then each utterance without its language, and the lines that tell what
// AT-SPI exposes ("exposed: ...").
QStringList walk_of(const QString& output) {
    static const QRegularExpression stop(QStringLiteral("^([^\\[]+): (\\[[a-z-]+\\] .*)$"));
    static const QRegularExpression language(QStringLiteral("^\\[[a-z-]+\\] "));
    QStringList walk;
    for (const QString& line : output.split(u'\n')) {
        if (line.startsWith(QStringLiteral("exposed: "))) {
            walk << line;
            continue;
        }
        const QRegularExpressionMatch match = stop.match(line);
        if (!match.hasMatch())
            continue;
        walk << u'@' + match.captured(1);
        for (const QString& utterance : match.captured(2).split(QStringLiteral(" | ")))
            walk << QString(utterance).remove(language);
    }
    return walk;
}

// What must be heard, each at or after its stop and after the one before:
// speech that comes late belongs to a later stop, never to an earlier one.
struct Heard {
    const char* stop;
    const char* utterance;
};

const Heard FRENCH_WALK[] = {
    // A notice that shows before Orca has taken in the new program can go
    // unheard; the one after it never does.
    {"start", "alert Info."},
    {"start", "Panuvo - "},
    {"start", "Farine T45 (g) text."},
    {"start", "exposed: application locale fr_FR, text language fr-FR"},
    {"Shift+Tab back", "250 selected."},
    {"Return: the total", "notification Poids total : 251.5 g."},
    {"Shift+Tab to Calculate", "Poids total : read only text."},
    {"Shift+Tab to Calculate", "251.5 g selected."},
    {"Space: Calculate", "notification Poids total : 251.5 g."},
    {"Return: the recipe", "notification Poids total : 1770.0 g."},
    {"Space: the multiplication window", "pièces, ligne 1 text."},
    {"Tab", "poids par pièce (g), ligne 1 text."},
    {"Shift+Tab back", "80 selected."},
    {"Return: rescale", "notification Poids total : 960.0 g."},
    {"Ctrl+Z", "notification Poids total : 1770.0 g."},
    {"Return: the interface in de", "Sprachauswahl : combo box."},
    {"Return: the interface in de", "exposed: application locale de_DE, text language de-DE"},
    {"Ctrl+Z", "Français."},
    {"Ctrl+Z", "notification Poids total : 1770.0 g."},
    {"Ctrl+Shift+Z", "Deutsch."},
    {"Ctrl+Shift+Z", "notification Gesamtgewicht : 1770.0 g."},
};

// How far the walk has been matched: the last stop found, and the last
// utterance.
struct Matched {
    qsizetype stop = 0;
    qsizetype utterance = 0;
};

// Finds `heard`: its stop, the first of that name from the last stop on,
// then an utterance that begins with it, after both; false when there is
// none.
bool find_heard(const QStringList& walk, Matched& matched, const Heard& heard) {
    const qsizetype stop = walk.indexOf(u'@' + QString::fromUtf8(heard.stop), matched.stop);
    if (stop < 0)
        return false;
    const QString utterance = QString::fromUtf8(heard.utterance);
    for (qsizetype i = std::max(stop, matched.utterance) + 1; i < walk.size(); ++i)
        if (walk[i].startsWith(utterance)) {
            matched = {stop, i};
            return true;
        }
    return false;
}

TEST(ScreenReaderSpeech, OrcaSpeaksTheValuesTotalsNoticesUnitsAndLanguages) {
    for (const char* tool :
         {"Xvfb", "xdotool", "dbus-run-session", "openbox", "orca", "speech-dispatcher", "gdbus"})
        ASSERT_FALSE(find_tool(QString::fromLatin1(tool)).isEmpty())
            << tool << " is missing; scripts/install-deps --tests installs it";
    const ProcessResult run =
        run_process(QStringLiteral(PANUVO_SOURCE_DIR "/scripts/screen-reader-speech"),
                    {QStringLiteral(PANUVO_PROGRAM)});
    ASSERT_TRUE(run.finished && run.exit_code == 0) << run.output.toStdString();
    const QStringList walk = walk_of(run.output);
    Matched matched;
    for (const Heard& heard : FRENCH_WALK)
        if (!find_heard(walk, matched, heard)) {
            ADD_FAILURE() << "not heard at \"" << heard.stop << "\" or later: " << heard.utterance
                          << "\nthe walk:\n"
                          << run.output.toStdString();
            break;
        }
}

} // namespace
} // namespace panuvo::testing
