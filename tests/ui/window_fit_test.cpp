// The main window fits its content in every language: longer names move the
// amount column right, and no field may end up under the scroll bar or past
// the window's edge.
#include "app_fixture.h"

#include "ui/sheet/sheet_delegate.h"
#include "ui/sheet/sheet_view.h"
#include <QCoreApplication>
#include <QLabel>
#include <QScreen>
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
        scroll = root->findChild<SheetView*>("worksheet_view");
        ASSERT_TRUE(scroll);
    }
    void TearDown() override {
        delete root.data();
        app.reset();
    }
    bool scrolls() const { return scroll->verticalScrollBar()->maximum() > 0; }

    // Every label and field of the worksheet lies inside the view's viewport
    // (across it, at least, when the sheet scrolls), and the viewport inside
    // the window with the worksheet's paddings. The view places every row,
    // in view or not.
    void expect_fits(const char* step) const {
        QCoreApplication::processEvents();
        QWidget* viewport = scroll->viewport();
        const QRect in_window(viewport->mapTo(root, QPoint(0, 0)), viewport->size());
        EXPECT_GE(in_window.left(), FRAME_PADDING) << step;
        EXPECT_GE(in_window.top(), FRAME_PADDING) << step;
        EXPECT_LE(in_window.right(), root->width() - 1 - FRAME_PADDING) << step;
        EXPECT_LE(in_window.bottom(), root->height() - 1) << step;
        const SheetModel& sheet = app->sheet();
        for (int row = 0; row < sheet.row_count(); ++row)
            for (int column = 0; column < SheetModel::COLUMNS; ++column)
                if (const QModelIndex index = sheet.index(row, column); !index.data().isNull())
                    expect_inside(viewport, index, step);
        EXPECT_LE(root->frameGeometry().height(), root->screen()->availableGeometry().height())
            << step;
    }
    void expect_inside(QWidget* viewport, const QModelIndex& index, const char* step) const {
        QRect r = scroll->visualRect(index);
        const std::optional<Field> field = app->sheet().field_at(index);
        if (field)
            r = static_cast<SheetDelegate*>(scroll->itemDelegate())->field_rect(r, *field);
        EXPECT_GE(r.left(), 0) << step;
        EXPECT_LE(r.right(), viewport->width() - 1) << step;
        if (!scrolls()) {
            EXPECT_GE(r.top(), 0) << step;
            EXPECT_LE(r.bottom(), viewport->height() - 1) << step;
        }
        if (!field) { // no text clipped
            EXPECT_GE(r.width(), QLabel(index.data().toString()).sizeHint().width()) << step;
        }
    }

    ReferenceData data = catalogue_with_long_names(GetParam());
    FakeDialogs dialogs;
    FakeDesktop desktop;
    QPointer<QWidget> root;
    std::unique_ptr<IngredientApp> app;
    SheetView* scroll = nullptr;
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
