#include "ui/ingredient_app.h"

#include "ui/language_menu.h"
#include "ui/layout_helpers.h"
#include "ui/program_icon.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace panuvo {

namespace {
constexpr int WINDOW_FRAME_ALLOWANCE = 40; // px of title bar and borders
constexpr int MIN_WORKSHEET_HEIGHT = 120;  // px: a few rows stay visible

// Runs the layout work that a size change of `widget` asks for, from the
// widget up to its window, so the window's size hint is current.
void run_layout_work(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget())
        QCoreApplication::sendPostedEvents(w, QEvent::LayoutRequest);
}
} // namespace

IngredientApp::IngredientApp(QWidget* root_window, AppServices services)
    : root(root_window), data_(services.data), dialogs_(services.dialogs),
      desktop_(services.desktop), notice_ms_(services.notice_ms) {
    toolkit_texts_.use(language);
    root->setWindowIcon(program_icon()); // the secondary windows take their owner's
    create_blocks();
    root->show(); // on screen, still empty, while the notices show
    if (!check_and_install_libraries(root, notice_ms_))
        return;
    create_language_menu();
    create_input_fields();
    create_recipe_section();
    create_total_display();
    create_rescale_section();
    update_language();
    set_tab_order();
    fit_to_content();
    // The first key the baker types lands in the first amount field, and
    // replaces its "0" as it would after a Tab.
    QLineEdit* first = amount_fields().front();
    first->selectAll();
    first->setFocus(Qt::OtherFocusReason);
    root->activateWindow();
    started_ = true;
}

void IngredientApp::create_blocks() {
    auto* column = new QVBoxLayout(root);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    input_frame = worksheet_area(stack_block(column, root, 10, 10));
    button_frame = stack_block(column, root, 0, 5);
    total_frame = stack_block(column, root, 0, 5);
    rescale_frame = stack_block(column, root, 0, 10);
    input_frame->setObjectName(QStringLiteral("input_frame"));
    button_frame->setObjectName(QStringLiteral("button_frame"));
    total_frame->setObjectName(QStringLiteral("total_frame"));
    rescale_frame->setObjectName(QStringLiteral("rescale_frame"));
}

QWidget* IngredientApp::worksheet_area(QWidget* block) {
    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    worksheet_scroll_ = new QScrollArea(block);
    worksheet_scroll_->setObjectName(QStringLiteral("worksheet_scroll"));
    worksheet_scroll_->setFrameShape(QFrame::NoFrame);
    worksheet_scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    worksheet_scroll_->setWidgetResizable(true);
    auto* grid_holder = new QWidget;
    worksheet_scroll_->setWidget(grid_holder);
    layout->addWidget(worksheet_scroll_);
    return grid_holder;
}

// The window takes the size its content asks for, measured again after each
// language switch, whose names may be longer or shorter. A long catalogue
// would make the window taller than the screen: then the worksheet grid
// alone scrolls, and everything below it stays in view.
void IngredientApp::fit_to_content() {
    // Widgets added to the window after it was shown appear through queued
    // calls; until they have run, the grid asks for no room. A label whose
    // text changed tells the rows around it through a posted layout request;
    // until that has run, they still ask for the old room.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    fit_worksheet_to_screen();
    root->adjustSize();
}

void IngredientApp::fit_worksheet_to_screen() {
    const QSize grid = input_frame->sizeHint();
    worksheet_scroll_->setFixedSize(grid);
    run_layout_work(worksheet_scroll_);
    const QScreen* screen = root->screen();
    if (!screen)
        return;
    const int room = screen->availableGeometry().height() - WINDOW_FRAME_ALLOWANCE;
    const int excess = root->sizeHint().height() - room;
    if (excess <= 0)
        return;
    const int scrollbar = worksheet_scroll_->verticalScrollBar()->sizeHint().width();
    worksheet_scroll_->setFixedSize(grid.width() + scrollbar,
                                    std::max(grid.height() - excess, MIN_WORKSHEET_HEIGHT));
    run_layout_work(worksheet_scroll_);
}

void IngredientApp::disable_ui_elements() {
    for (QPushButton* button : buttons)
        button->setEnabled(false);
    if (language_menu)
        language_menu->setEnabled(false);
    for (QLineEdit* field : entries)
        field->setEnabled(false);
    for (QLineEdit* field : extraname_entries)
        field->setEnabled(false);
}

void IngredientApp::enable_ui_elements() {
    for (QPushButton* button : buttons)
        button->setEnabled(true);
    if (language_menu) {
        language_menu->setEditable(false); // choice from the list only
        language_menu->setEnabled(true);
    }
    for (QLineEdit* field : entries)
        field->setEnabled(true);
    for (QLineEdit* field : extraname_entries)
        field->setEnabled(true);
}

// Locking disables the button that opened the window, and the toolkit would
// move the focus on to the close button, the one control left enabled, where
// one stray Space ends the program. While the main window is locked its
// focus waits on the read-only total display instead, and closing the
// secondary window gives it back.
void IngredientApp::remember_focus(QWidget* opener) {
    QWidget* had = root->focusWidget();
    return_focus_ = had ? had : opener;
    total_entry->setFocus(Qt::OtherFocusReason);
}

void IngredientApp::give_focus_back() {
    if (!return_focus_)
        return;
    root->activateWindow();
    return_focus_->setFocus(Qt::OtherFocusReason);
    return_focus_ = nullptr;
}

void IngredientApp::on_language_select(int /*index*/) {
    if (const std::optional<Lang> lang = language_of_menu_entry(language_menu->currentText()))
        set_language(*lang);
}

void IngredientApp::update_language() {
    root->setWindowTitle(text_of(Key::title));
    calc_btn->setText(text_of(Key::calculate));
    reset_btn->setText(text_of(Key::reset));
    choose_btn->setText(text_of(Key::choose_button));
    recipe_label->setText(text_of(Key::recipe_label));
    close_btn->setText(text_of(Key::close));
    total_label->setText(text_of(Key::total));
    newtotal_label->setText(text_of(Key::newtotal));
    rescale_btn->setText(text_of(Key::rescale));
    language_label->setText(text_of(Key::language_label));
    // Screen readers name the displays by their labels.
    total_entry->setAccessibleName(total_label->text());
    newtotal_entry->setAccessibleName(newtotal_label->text());
    language_menu->setAccessibleName(language_label->text());
}

void IngredientApp::show_error(const QString& message) {
    dialogs_.show_error(root, text_of(Key::error_title), message);
}

} // namespace panuvo
