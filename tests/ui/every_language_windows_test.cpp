// Every language through the windows' own per-language table: the fields of
// the multiplication window's per-piece lines, named for screen readers by
// what they hold and their line. (The other tables: every_language_test.)

#include "app_fixture.h"

#include <QAccessible>

namespace panuvo::testing {
namespace {

QString accessible_name(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

class EveryLanguageWindows : public AppFixture, public ::testing::WithParamInterface<Lang> {};

TEST_P(EveryLanguageWindows, NamePerPieceFieldsByWhatTheyHoldAndTheirLine) {
    app->set_language(GetParam());
    app->open_multiplication_window();
    ASSERT_FALSE(app->left_entries.isEmpty());
    for (qsizetype i = 0; i < app->left_entries.size(); ++i) {
        const QString line = QString::number(i + 1);
        const QString count = accessible_name(app->left_entries[i]);
        const QString weight = accessible_name(app->right_entries[i]);
        EXPECT_TRUE(count.endsWith(u' ' + line)) << count.toStdString();
        EXPECT_TRUE(weight.endsWith(u' ' + line)) << weight.toStdString();
        EXPECT_NE(count, weight);
    }
    app->on_mult_window_close();
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryLanguageWindows, ::testing::ValuesIn(LANGUAGES),
                         [](const auto& info) { return code_of(info.param).toStdString(); });

} // namespace
} // namespace panuvo::testing
