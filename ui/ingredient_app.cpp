#include "ui/ingredient_app.h"

#include "data/extra_rows.h"
#include "ui/accessibility/accessible_widgets.h"
#include "ui/language_menu.h"
#include "ui/layout_helpers.h"
#include "ui/platform/interface_locale.h"
#include "ui/sheet/sheet_view.h"
#include "ui/startup/program_icon.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace panuvo {

IngredientApp::IngredientApp(QWidget* root_window, AppServices services)
    : root(root_window), data_(services.data), dialogs_(services.dialogs),
      desktop_(services.desktop), notice_ms_(services.notice_ms) {
    install_accessible_widgets(); // before the window shows itself to screen readers
    toolkit_texts_.use(language);
    use_interface_locale(root, language);
    give_icon_after_first_paint(root);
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
    announce_totals_on_change();
    create_undo_shortcuts();
    fit_to_content();
    // The first key the baker types lands in the first amount field, and
    // replaces its "0" as it would after a Tab.
    sheet_view->open_field(sheet_->cell(0, Field::amount), true);
    root->activateWindow();
    started_ = true;
}

void IngredientApp::create_blocks() {
    auto* column = new QVBoxLayout(root);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    input_frame = stack_block(column, root, 10, 10);
    button_frame = stack_block(column, root, 0, 5);
    total_frame = stack_block(column, root, 0, 5);
    rescale_frame = stack_block(column, root, 0, 10);
    input_frame->setObjectName(QStringLiteral("input_frame"));
    button_frame->setObjectName(QStringLiteral("button_frame"));
    total_frame->setObjectName(QStringLiteral("total_frame"));
    rescale_frame->setObjectName(QStringLiteral("rescale_frame"));
}

void IngredientApp::disable_ui_elements() {
    begin_locked_step();
    for (QPushButton* button : buttons)
        button->setEnabled(false);
    if (language_menu)
        language_menu->setEnabled(false);
    set_fields_enabled(false);
}

void IngredientApp::enable_ui_elements() {
    for (QPushButton* button : buttons)
        button->setEnabled(true);
    if (language_menu) {
        language_menu->setEditable(false); // choice from the list only
        language_menu->setEnabled(true);
    }
    set_fields_enabled(true);
    end_locked_step();
}

void IngredientApp::set_fields_enabled(bool enabled) {
    sheet_->set_all_enabled(enabled);
}

// Locking disables the button that opened the window, and the toolkit would
// move the focus on to the close button, the one control left enabled, where
// one stray Space ends the program. While the main window is locked its
// focus waits on the read-only total display instead, and closing the
// secondary window gives it back.
void IngredientApp::remember_focus(QWidget* opener) {
    QWidget* had = root->focusWidget();
    // A field's line edit goes as the sheet's view closes it; the view opens
    // the field again.
    return_focus_ = had && sheet_view->isAncestorOf(had) ? sheet_view : had ? had : opener;
    total_entry->setFocus(Qt::OtherFocusReason);
}

void IngredientApp::give_focus_back() {
    if (!return_focus_)
        return;
    root->activateWindow();
    return_focus_->setFocus(Qt::OtherFocusReason);
    return_focus_ = nullptr;
}

// The selector lists LANGUAGE_MENU in order, so the index Qt hands over is
// the entry's place in that table.
void IngredientApp::on_language_select(int index) {
    if (index >= 0 && index < int(LANGUAGE_MENU.size()))
        set_language(LANGUAGE_MENU[std::size_t(index)].lang);
}

// Without the choice event, which would switch again.
void IngredientApp::show_language_in_menu() {
    for (std::size_t i = 0; i < LANGUAGE_MENU.size(); ++i)
        if (LANGUAGE_MENU[i].lang == language)
            language_menu->setCurrentIndex(int(i));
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
    show_undo_hints();
    // Screen readers name the displays by their labels.
    total_entry->setAccessibleName(total_label->text());
    newtotal_entry->setAccessibleName(newtotal_label->text());
    language_menu->setAccessibleName(language_label->text());
}

void IngredientApp::show_error(const QString& message) {
    dialogs_.show_error(root, text_of(Key::error_title), message);
}

} // namespace panuvo
