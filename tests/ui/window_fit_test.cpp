// The main window fits its content in every language: longer names move the
// amount column right, and no field may end up under the scroll bar or past
// the window's edge.
#include "app_fixture.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

using namespace panuvo;
using namespace panuvo::testing;

namespace {

constexpr int FRAME_PADDING = 10; // px around the worksheet

// `rows` ingredients whose IT and DE names are some 50 characters longer than
// their short FR, NL, EN and ES names.
ReferenceData catalogue_with_long_names(int rows) {
    ReferenceData data;
    for (Lang lang : LANGUAGES)
        for (int i = 0; i < rows; ++i) {
            QString name = code_of(lang) + QString::number(i);
            if (lang == Lang::IT)
                name += " farina di grano tenero macinata a pietra (g)";
            else if (lang == Lang::DE)
                name += " Weizenmehl aus biologischem Anbau, Type 550 (g)";
            data.INGREDIENTS[index_of(lang)] << name;
        }
    data.INGREDIENT_MAPS = NameMaps::build(data.INGREDIENTS);
    return data;
}

class WindowFit : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        root = new QWidget;
        app = std::make_unique<IngredientApp>(root, AppServices{data, dialogs, desktop, 1});
        scroll = root->findChild<QScrollArea*>("worksheet_scroll");
        ASSERT_TRUE(scroll);
    }
    void TearDown() override {
        delete root.data();
        app.reset();
    }
    bool scrolls() const { return scroll->verticalScrollBar()->maximum() > 0; }

    // Every label and field of the worksheet lies inside the scroll area's
    // viewport (across it, at least, when the grid scrolls), and the viewport
    // inside the window with the worksheet's paddings. The grid gives out its
    // widgets laid out, in view or not.
    void expect_fits(const char* step) const {
        QCoreApplication::processEvents();
        QWidget* viewport = scroll->viewport();
        const QRect in_window(viewport->mapTo(root, QPoint(0, 0)), viewport->size());
        EXPECT_GE(in_window.left(), FRAME_PADDING) << step;
        EXPECT_GE(in_window.top(), FRAME_PADDING) << step;
        EXPECT_LE(in_window.right(), root->width() - 1 - FRAME_PADDING) << step;
        EXPECT_LE(in_window.bottom(), root->height() - 1) << step;
        WorksheetGrid& grid = app->worksheet_grid();
        for (int row = 0; row < grid.row_count(); ++row)
            for (int column = 0; column < 3; ++column)
                if (QWidget* w = grid.cell(row, column))
                    expect_inside(viewport, w, step);
        EXPECT_LE(root->frameGeometry().height(), root->screen()->availableGeometry().height())
            << step;
    }
    void expect_inside(QWidget* viewport, QWidget* w, const char* step) const {
        const QRect r(w->mapTo(viewport, QPoint(0, 0)), w->size());
        EXPECT_GE(r.left(), 0) << step;
        EXPECT_LE(r.right(), viewport->width() - 1) << step;
        if (!scrolls()) {
            EXPECT_GE(r.top(), 0) << step;
            EXPECT_LE(r.bottom(), viewport->height() - 1) << step;
        }
        if (auto* label = qobject_cast<QLabel*>(w)) { // no text clipped
            EXPECT_GE(w->width(), QLabel(label->text()).sizeHint().width()) << step;
        }
    }

    ReferenceData data = catalogue_with_long_names(GetParam());
    FakeDialogs dialogs;
    FakeDesktop desktop;
    QPointer<QWidget> root;
    std::unique_ptr<IngredientApp> app;
    QScrollArea* scroll = nullptr;
};

} // namespace

TEST_P(WindowFit, EveryFieldStaysVisibleAfterEachSwitch) {
    expect_fits("FR at start");
    const int fr_width = root->width();

    for (Lang lang : {Lang::IT, Lang::DE, Lang::FR, Lang::ES, Lang::IT, Lang::EN, Lang::NL}) {
        app->set_language(lang);
        expect_fits(code_of(lang).toLatin1().constData());
    }
    app->set_language(Lang::FR);
    QCoreApplication::processEvents();
    EXPECT_EQ(root->width(), fr_width); // it shrinks back, too
}

// A baker who scrolled down to a row finds it there in the new language.
TEST_P(WindowFit, KeepsTheScrollPositionAcrossASwitch) {
    QScrollBar* bar = scroll->verticalScrollBar();
    bar->setValue(bar->maximum());
    const int value = bar->value();
    for (Lang lang : {Lang::IT, Lang::EN, Lang::DE}) {
        app->set_language(lang);
        QCoreApplication::processEvents();
        EXPECT_EQ(bar->value(), value) << code_of(lang).toStdString();
    }
}

// 5 rows fit on the 800 px offscreen screen; 80 rows scroll.
INSTANTIATE_TEST_SUITE_P(Catalogues, WindowFit, ::testing::Values(5, 80),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 5 ? "fits" : "scrolls";
                         });
