// What a screen reader reads of the two displays and the language selector
// through Qt's text interface: any part of the text, a selection anywhere in
// it, and where each character stands on the screen. A reader asks for
// pieces from the middle of a text as often as from its start.
#include "app_fixture.h"

#include <QAccessible>
#include <QComboBox>

using namespace panuvo;
using namespace panuvo::testing;

namespace {

QAccessibleTextInterface* text_of(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->textInterface() : nullptr;
}

class AccessibleText : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        app->load_recipe(QStringLiteral("Pain"));
        app->enable_ui_elements();
        ASSERT_GE(app->total_entry->text().size(), 5);
        app->language_menu->setCurrentIndex(app->language_menu->findText("Italiano"));
    }
    // Each object with its text interface and the text it shows.
    std::vector<std::pair<QObject*, QString>> texts() const {
        return {{app->total_entry, app->total_entry->text()},
                {app->newtotal_entry, app->newtotal_entry->text()},
                {app->language_menu, app->language_menu->currentText()}};
    }
};

} // namespace

TEST_F(AccessibleText, EveryPartOfTheTextReadsAsItStands) {
    for (const auto& [object, shown] : texts()) {
        QAccessibleTextInterface* text = text_of(object);
        ASSERT_TRUE(text) << shown.toStdString();
        ASSERT_EQ(text->characterCount(), shown.size());
        for (int start = 0; start <= shown.size(); ++start)
            for (int end = start; end <= shown.size(); ++end)
                EXPECT_EQ(text->text(start, end), shown.mid(start, end - start))
                    << shown.toStdString() << " " << start << ".." << end;
        for (int offset = 0; offset < shown.size(); ++offset) {
            int start = -1, end = -1;
            text->attributes(offset, &start, &end);
            EXPECT_EQ(std::pair(start, end), std::pair(0, int(shown.size())))
                << shown.toStdString() << " " << offset;
        }
    }
}

// The caret too: set, or moved to the start of a piece the reader scrolls to.
TEST_F(AccessibleText, ASelectionOrTheCaretAnywhereInADisplayIsTheOneItShows) {
    for (QLineEdit* display : {app->total_entry, app->newtotal_entry}) {
        QAccessibleTextInterface* text = text_of(display);
        ASSERT_TRUE(text);
        const QString shown = display->text();
        for (int start = 0; start < shown.size(); ++start) {
            for (int end = start + 1; end <= shown.size(); ++end) {
                const std::string where =
                    shown.toStdString() + " " + std::to_string(start) + ".." + std::to_string(end);
                if (start % 2)
                    text->setSelection(0, start, end);
                else
                    text->addSelection(start, end);
                EXPECT_EQ(display->selectedText(), shown.mid(start, end - start)) << where;
                ASSERT_EQ(text->selectionCount(), 1) << where;
                int from = -1, to = -1;
                text->selection(0, &from, &to);
                EXPECT_EQ(std::pair(from, to), std::pair(start, end)) << where;
                text->removeSelection(0);
                EXPECT_EQ(text->selectionCount(), 0) << where;
            }
            text->setCursorPosition(start);
            EXPECT_EQ(display->cursorPosition(), start) << shown.toStdString() << " " << start;
            text->setCursorPosition(shown.size());
            text->scrollToSubstring(start, start + 1);
            EXPECT_EQ(text->cursorPosition(), start) << shown.toStdString() << " " << start;
        }
    }
}

// Each character's box follows the one before it, and the point inside it
// is the character that the display itself finds there.
TEST_F(AccessibleText, EachCharacterStandsWhereTheDisplayShowsIt) {
    root->show();
    for (QLineEdit* display : {app->total_entry, app->newtotal_entry}) {
        QAccessibleTextInterface* text = text_of(display);
        ASSERT_TRUE(text);
        const QString shown = display->text();
        const QRect on_screen(display->mapToGlobal(QPoint(0, 0)), display->size());
        QRect before;
        for (int offset = 0; offset < shown.size(); ++offset) {
            const std::string where = shown.toStdString() + " " + std::to_string(offset);
            const QRect box = text->characterRect(offset);
            EXPECT_FALSE(box.isEmpty()) << where;
            EXPECT_TRUE(on_screen.contains(box)) << where;
            if (offset > 0) {
                EXPECT_NEAR(box.left(), before.right() + 1, 1) << where;
                EXPECT_EQ(box.top(), before.top()) << where;
            }
            const QPoint inside(box.left() + box.width() / 3, box.center().y());
            EXPECT_EQ(text->offsetAtPoint(inside), offset) << where;
            before = box;
        }
    }
}
