// Every language through every table that holds one entry per language: the
// message catalogue, the small tables beside their operations, the language
// selector and the shipped data files. The compiler sees to it that each
// table has an entry for each language; this walk sees that no entry is left
// empty, and that the data files carry a column for each language.

#include "data/reference_data.h"
#include "sharing/hand_over.h"
#include "sharing/mail_url.h"
#include "sharing/sharing_texts.h"
#include "support/qt_printers.h"
#include "texts/texts.h"
#include "ui/language_menu.h"
#include "worksheet/extra_names.h"
#include "worksheet/total_decision.h"
#include "worksheet/uncounted_note.h"

#include <QSet>
#include <cerrno>
#include <gtest/gtest.h>

namespace panuvo {

namespace {

class EveryLanguage : public ::testing::TestWithParam<Lang> {
protected:
    static const ReferenceData* shipped() {
        static const auto loaded = load_reference_data(QStringLiteral(PANUVO_OUTPUT_DIR));
        return loaded.ok() ? &loaded.value() : nullptr;
    }
    const Lang lang = GetParam();
};

TEST_P(EveryLanguage, HasItsCodeAndEveryTextOfTheCatalogue) {
    EXPECT_EQ(lang_from_code(code_of(lang)), lang);
    for (int k = 0; k < KEY_COUNT; ++k)
        EXPECT_FALSE(text(lang, Key(k)).isEmpty()) << "key " << k;
}

TEST_P(EveryLanguage, HasItsWordsBesideEachOperation) {
    for (const Uncounted why : {Uncounted::unreadable, Uncounted::negative})
        EXPECT_FALSE(uncounted_note(lang, why).isEmpty());
    for (int row = 1; row <= 3; ++row)
        EXPECT_TRUE(default_extra_name(lang, row).endsWith(u' ' + QString::number(row)));
    EXPECT_TRUE(cream_name(lang).endsWith(u" (g)")) << cream_name(lang).toStdString();
    EXPECT_FALSE(mail_subject(lang).isEmpty());
    // Every box that ends a save says what became of the name, in a line
    // of its own for each state.
    QSet<QString> last_lines;
    for (const OldFile old_file : {OldFile::none, OldFile::kept, OldFile::not_kept}) {
        const QString message = pdf_save_failed(lang, "P", {0, "R", old_file});
        EXPECT_FALSE(message.startsWith(u'\n') || message.endsWith(u'\n'));
        EXPECT_TRUE(message.contains(u"\nR\n")) << message.toStdString();
        last_lines.insert(message.section(u'\n', -1));
    }
    WriteFailure unconfirmed = system_failure(EIO);
    unconfirmed.saved_unconfirmed = true;
    const SaveBox saved = save_box(lang, "P", unconfirmed);
    EXPECT_FALSE(saved.error);
    EXPECT_TRUE(saved.message.startsWith(pdf_saved(lang, "P") + u'\n'));
    last_lines.insert(saved.message.section(u'\n', -1));
    EXPECT_EQ(last_lines.size(), 4);
    for (const Refusal refusal :
         {Refusal::not_a_file, Refusal::dangling_link, Refusal::foreign_link}) {
        WriteFailure refused;
        refused.description = "system words";
        refused.refusal = refusal;
        EXPECT_FALSE(failure_reason(lang, refused).isEmpty());
        EXPECT_NE(failure_reason(lang, refused), "system words");
    }
    EXPECT_FALSE(failure_reason(lang, {EPERM, "system words", OldFile::none, true}).isEmpty());
    EXPECT_FALSE(total_too_large(lang).isEmpty());
    EXPECT_TRUE(no_application_for(lang, "/t/x.pdf").contains(u"/t/x.pdf"));
    for (const int error_number : {ENOENT, ENOTDIR, EACCES, EPERM, ENOSPC, EDQUOT, EFBIG, EROFS,
                                   ENAMETOOLONG, EISDIR, EIO, ELOOP}) {
        const QString reason = failure_reason(lang, {error_number, "system words"});
        EXPECT_FALSE(reason.isEmpty() || reason == u"system words") << error_number;
    }
    // xdg-open's statuses 1 to 5 each have their words, any other one more.
    using Kind = HandOverFailure::Kind;
    for (const HandOverFailure failure :
         {HandOverFailure{Kind::not_started, 0}, HandOverFailure{Kind::crashed, 0},
          HandOverFailure{Kind::exit_status, 1}, HandOverFailure{Kind::exit_status, 2},
          HandOverFailure{Kind::exit_status, 3}, HandOverFailure{Kind::exit_status, 4},
          HandOverFailure{Kind::exit_status, 5}, HandOverFailure{Kind::exit_status, 9}}) {
        EXPECT_FALSE(print_failure_reason(lang, failure, "/t/x.pdf").isEmpty());
        EXPECT_FALSE(mail_failure_message(lang, failure).isEmpty());
    }
}

TEST_P(EveryLanguage, IsListedOnceByTheSelector) {
    int listed = 0;
    for (const LanguageMenuEntry& entry : LANGUAGE_MENU)
        if (entry.lang == lang) {
            ++listed;
            EXPECT_STRNE(entry.display_name, "");
        }
    EXPECT_EQ(listed, 1);
}

// Each list as long as the Dutch one, each name mapped to and from Dutch at
// its own place. The readers fill a missing translation with the Dutch name,
// so a language without its column in the files reads as all Dutch.
TEST_P(EveryLanguage, HasItsColumnInTheDataFiles) {
    ASSERT_NE(shipped(), nullptr) << "the shipped data files do not read";
    const ReferenceData& data = *shipped();
    const int i = index_of(lang);
    const int nl = index_of(Lang::NL);
    EXPECT_EQ(data.CONVERSIONS[i].size(), data.CONVERSIONS[nl].size());
    for (const auto& [lists, maps] : {std::pair{&data.INGREDIENTS, &data.INGREDIENT_MAPS},
                                      std::pair{&data.RECIPE_NAMES, &data.RECIPE_MAPS}}) {
        const QStringList& names = (*lists)[i];
        const QStringList& dutch = (*lists)[nl];
        ASSERT_EQ(names.size(), dutch.size());
        for (qsizetype row = 0; row < names.size(); ++row) {
            EXPECT_EQ(maps->translate(Lang::NL, lang, dutch[row]), names[row]);
            EXPECT_EQ(maps->translate(lang, Lang::NL, names[row]), dutch[row]);
        }
        if (lang != Lang::NL) {
            EXPECT_NE(names, dutch) << "every name is the Dutch one";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryLanguage, ::testing::ValuesIn(LANGUAGES),
                         [](const auto& info) { return code_of(info.param).toStdString(); });

} // namespace
} // namespace panuvo
