// Qt's own captions follow the program's language.
#include "app_fixture.h"
#include "support/temp_dir.h"
#include "ui/toolkit_translation.h"

#include <QDialogButtonBox>
#include <QPushButton>

using namespace panuvo;
using namespace panuvo::testing;

namespace {

// The caption of Cancel as Qt's boxes and prompts ask for it.
QString toolkit_cancel() {
    const QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text().remove(u'&');
}

std::vector<QString> messages;

void record(QtMsgType, const QMessageLogContext&, const QString& message) {
    messages.push_back(message);
}

class ToolkitTexts : public AppFixture {};

} // namespace

TEST_F(ToolkitTexts, FollowTheLanguageFromTheStartOnAndEnglishDropsThem) {
    EXPECT_EQ(toolkit_cancel(), "Annuler");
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

TEST_F(ToolkitTexts, GoWithTheMainWindow) {
    app.reset();
    EXPECT_EQ(toolkit_cancel(), "Cancel");
}

TEST(ToolkitTranslation, MissingFilesLeaveQtsEnglishWithoutAWord) {
    const TempDir empty;
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(record);
    {
        ToolkitTranslation translation(empty.path());
        for (Lang lang : LANGUAGES) {
            translation.use(lang);
            EXPECT_EQ(toolkit_cancel(), "Cancel") << code_of(lang).toStdString();
        }
    }
    qInstallMessageHandler(previous);
    EXPECT_EQ(messages, std::vector<QString>());
}
