// Qt's own captions follow the program's language.
#include "app_fixture.h"
#include "support/temp_dir.h"
#include "ui/platform/toolkit_translation.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTranslator>

using namespace panuvo;
using namespace panuvo::testing;

namespace {

// The caption of Cancel as Qt's boxes and prompts ask for it.
QString toolkit_cancel() {
    // Built anew on each call, so the caption comes from the translators installed at that moment.
    // Removing the ampersand strips the mnemonic marker, which a translation may put before any
    // letter.
    const QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text().remove(u'&');
}

// At namespace scope because a Qt message handler is a plain function pointer and can carry no
// state of its own.
std::vector<QString> messages;

void record(QtMsgType, const QMessageLogContext&, const QString& message) {
    messages.push_back(message);
}

class ToolkitTexts : public AppFixture {};

} // namespace

TEST_F(ToolkitTexts, FollowTheLanguageFromTheStartOnAndEnglishDropsThem) {
    EXPECT_EQ(toolkit_cancel(), "Annuler");
    // English comes after Italian and again after French, so a catalogue left installed by the
    // switch would show as "Annulla" or "Annuler" instead of "Cancel".
    const std::pair<Lang, const char*> cases[] = {
        {Lang::DE, "Abbrechen"}, {Lang::NL, "Annuleren"}, {Lang::ES, "Cancelar"},
        {Lang::IT, "Annulla"},   {Lang::EN, "Cancel"},    {Lang::FR, "Annuler"},
        {Lang::EN, "Cancel"},
    };
    for (const auto& [lang, cancel] : cases) {
        app->set_language(lang);
        EXPECT_EQ(toolkit_cancel(), cancel) << code_of(lang).toStdString();
    }
}

// The worksheet's fields build their menu when it opens, in Qt's language.
TEST_F(ToolkitTexts, AFieldsContextMenuSpeaksTheLanguage) {
    const auto first_entry = [this] {
        // The caller owns the menu Qt returns, hence the unique_ptr.
        const std::unique_ptr<QMenu> menu(
            amount(app->get_ingredients()[0]).edit()->createStandardContextMenu());
        // An action's text may carry its shortcut after a tab: "&Undo\tCtrl+Z" becomes "Undo".
        return menu->actions().front()->text().remove(u'&').section(u'\t', 0, 0);
    };
    app->set_language(Lang::DE);
    EXPECT_EQ(first_entry(), QString::fromUtf8("Rückgängig"));
    app->set_language(Lang::EN);
    EXPECT_EQ(first_entry(), "Undo");
}

TEST_F(ToolkitTexts, GoWithTheMainWindow) {
    // QApplication outlives the window, so a translator still installed would go on answering in
    // French here.
    app.reset();
    EXPECT_EQ(toolkit_cancel(), "Cancel");
}

TEST(ToolkitTranslation, MissingFilesLeaveQtsEnglishWithoutAWord) {
    const TempDir empty;
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(record);
    {
        // The inner scope destroys the translation while the handler is still in place, so a
        // message from its destructor is recorded too.
        ToolkitTranslation translation(empty.path());
        for (Lang lang : LANGUAGES) {
            translation.use(lang);
            EXPECT_EQ(toolkit_cancel(), "Cancel") << code_of(lang).toStdString();
        }
    }
    // The handler is process-wide: left in place, it would swallow the messages of later tests.
    qInstallMessageHandler(previous);
    EXPECT_EQ(messages, std::vector<QString>());
}

TEST(ToolkitTranslation, CataloguesOfTheLanguageThenOfItsLikeliestRegion) {
    const std::pair<const char*, QStringList> cases[] = {
        {"pt", {"qtbase_pt", "qtbase_pt_BR"}},
        {"fr", {"qtbase_fr", "qtbase_fr_FR"}},
        {"zh", {"qtbase_zh", "qtbase_zh_CN"}},
        {"xx", {"qtbase_xx"}}, // no language Qt knows
    };
    for (const auto& [code, names] : cases)
        EXPECT_EQ(toolkit_catalogues(QString::fromLatin1(code)), names) << code;
}

// Debian ships Qt's Portuguese for Brazil only (qtbase_pt_BR.qm): the code
// "pt" finds it, and prefers a catalogue of the language itself.
TEST(ToolkitTranslation, LanguageFindsItsRegionalCatalogue) {
    const TempDir dir;
    // QFile::copy never overwrites and returns false when the source is missing, so each target
    // name can be installed once per directory.
    const auto install = [&](const char* shipped, const char* as) {
        return QFile::copy(
            toolkit_translations_dir() + QStringLiteral("/qtbase_") + QString::fromLatin1(shipped) +
                QStringLiteral(".qm"),
            dir.file(QStringLiteral("qtbase_") + QString::fromLatin1(as) + QStringLiteral(".qm")));
    };
    ASSERT_TRUE(install("pt_BR", "pt_BR")) << "qt6-translations-l10n ships qtbase_pt_BR.qm";
    QTranslator regional;
    ASSERT_TRUE(load_toolkit_catalogue(regional, QStringLiteral("pt"), dir.path()));
    // Asked of the translator itself, which is not installed, so the application's language plays
    // no part.
    EXPECT_EQ(regional.translate("QPlatformTheme", "Cancel"), "Cancelar");
    // Italian's catalogue in the place of Portuguese's own.
    ASSERT_TRUE(install("it", "pt"));
    // Both files are now present. "Annulla" can only come from qtbase_pt.qm, whereas "Cancelar"
    // would mean the regional file had won.
    QTranslator own;
    ASSERT_TRUE(load_toolkit_catalogue(own, QStringLiteral("pt"), dir.path()));
    EXPECT_EQ(own.translate("QPlatformTheme", "Cancel"), "Annulla");
}
