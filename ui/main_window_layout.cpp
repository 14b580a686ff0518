// The rows of the main window, built once by the constructor.
#include "ui/ingredient_app.h"

#include "data/extra_rows.h"
#include "ui/accessibility/accessible_widgets.h"
#include "ui/language_menu.h"
#include "ui/layout_helpers.h"
#include "ui/sheet/sheet_view.h"
#include "worksheet/extra_names.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace panuvo {

namespace {

// Widths of text fields, in the digit widths that set_width_in_chars takes. MENU_CHARS goes to the
// combo box instead, as the minimum content length it reserves.
constexpr int AMOUNT_CHARS = 10;
constexpr int TOTAL_CHARS = 20;
constexpr int MENU_CHARS = 10;

// Without a caption the button stays blank until update_language gives it a text in the current
// language. The captions passed in here, such as "PDF", are not touched by update_language, so
// they read the same in every language.
QPushButton* button(QWidget* row, const QString& object_name, const QString& caption = {}) {
    auto* b = new QPushButton(caption);
    b->setObjectName(object_name);
    add_to_row(row, b);
    return b;
}

// A Tab stop, as read-only entries are on the desktops: a screen reader
// user reads the total there again at any time.
QLineEdit* display(QWidget* parent, int chars) {
    auto* d = new ReadOnlyDisplay(parent);
    // StrongFocus takes the focus by Tab as well as by click. remember_focus also relies on
    // total_entry accepting focus while the rest of the window is locked.
    d->setFocusPolicy(Qt::StrongFocus);
    set_width_in_chars(d, chars);
    return d;
}

} // namespace

// Runs after create_blocks, whose column it extends: bottom_frame is stacked here and so lands
// below the four blocks made there. It also has to run before update_language, which writes to the
// label, the selector and close_btn without checking them for null.
void IngredientApp::create_language_menu() {
    // The cast holds because create_blocks installed a QVBoxLayout on root.
    auto* column = static_cast<QVBoxLayout*>(root->layout());
    bottom_frame = stack_block(column, root, 0, 5);
    bottom_frame->setObjectName(QStringLiteral("bottom_frame"));
    auto* block = new QVBoxLayout(bottom_frame);
    block->setContentsMargins(0, 0, 0, 0);
    block->setSpacing(0);

    top_frame = add_row(block, bottom_frame, 0, 0);
    top_frame->setObjectName(QStringLiteral("top_frame"));
    language_label = new QLabel(text_of(Key::language_label));
    language_label->setObjectName(QStringLiteral("language_label"));
    add_to_row(top_frame, language_label);
    language_menu = new LabelledComboBox(top_frame);
    language_menu->setObjectName(QStringLiteral("language_menu"));
    // The order must stay that of the table: on_language_select uses the chosen index directly in
    // LANGUAGE_MENU, so index 2 means "Nederlands".
    for (const LanguageMenuEntry& entry : LANGUAGE_MENU)
        language_menu->addItem(QString::fromUtf8(entry.display_name));
    // Has to name the entry of the language that `language` starts with, Lang::FR, or the selector
    // and the texts would disagree at start-up.
    language_menu->setCurrentText(QStringLiteral("Français"));
    language_menu->setMinimumContentsLength(MENU_CHARS);
    add_to_row(top_frame, language_menu);
    language_label->setBuddy(language_menu); // names it for screen readers
    mail_btn = button(top_frame, QStringLiteral("mail_btn"), QStringLiteral("Mail"));

    output_row = add_row(block, bottom_frame, 10, 0);
    output_row->setObjectName(QStringLiteral("output_row"));
    pdf_btn = button(output_row, QStringLiteral("pdf_btn"), QStringLiteral("PDF"));
    print_btn = button(output_row, QStringLiteral("print_btn"), QStringLiteral("PRINT"));
    close_btn = button(output_row, QStringLiteral("close_btn"));

    // close_btn is left out on purpose of the list that disable_ui_elements walks, so the program
    // can still be closed while a secondary window locks the rest.
    buttons << mail_btn << pdf_btn << print_btn;
    // With root as context, Qt drops these connections when the window is destroyed. The lambdas
    // hold `this`, so the application object must exist for as long as the window can deliver
    // clicks.
    QObject::connect(mail_btn, &QPushButton::clicked, root, [this] { send_email(); });
    QObject::connect(pdf_btn, &QPushButton::clicked, root, [this] { generate_pdf(); });
    QObject::connect(print_btn, &QPushButton::clicked, root, [this] { print_document(); });
    QObject::connect(close_btn, &QPushButton::clicked, root, &QWidget::close);
    // `activated` fires for a choice by the user and not for setCurrentIndex, which is why
    // show_language_in_menu can move the selection without starting another switch.
    QObject::connect(language_menu, &QComboBox::activated, root,
                     [this](int index) { on_language_select(index); });
}

// Creates the model before the view that draws it. When the constructor returns early after the
// start-up notices, this has not run and sheet_ is still null, so sheet() may be used only once
// started() is true.
void IngredientApp::create_input_fields() {
    sheet_ = std::make_unique<SheetModel>(get_ingredients(), default_extra_names());
    for (int i = 0; i < int(EXTRA_INGREDIENTS.size()); ++i)
        extraname_entries.insert(EXTRA_INGREDIENTS[i], sheet_->extra_row(i));
    auto* layout = new QVBoxLayout(input_frame);
    layout->setContentsMargins(0, 0, 0, 0);
    // The view gets a plain pointer; sheet_ keeps ownership of the model, while the view belongs
    // to input_frame.
    sheet_view = new SheetView(sheet_.get(), input_frame);
    sheet_view->setObjectName(QStringLiteral("worksheet_view"));
    sheet_view->amount_entered = [this] { calculate_total(); };
    layout->addWidget(sheet_view);
    apply_worksheet_sizes();
}

// Label and buttons are created blank. The constructor calls update_language once all sections
// exist, and only then fit_to_content, so the window is measured with its real texts.
void IngredientApp::create_recipe_section() {
    auto* block = new QVBoxLayout(button_frame);
    block->setContentsMargins(0, 0, 0, 0);
    block->setSpacing(0);
    QWidget* recipe_row = add_row(block, button_frame, 5, 5);
    recipe_label = new QLabel;
    recipe_label->setObjectName(QStringLiteral("recipe_label"));
    add_to_row(recipe_row, recipe_label);
    choose_btn = button(recipe_row, QStringLiteral("choose_btn"));
    QWidget* action_row = add_row(block, button_frame, 5, 5);
    calc_btn = button(action_row, QStringLiteral("calc_btn"));
    reset_btn = button(action_row, QStringLiteral("reset_btn"));

    // A button missing from this list would stay usable while a secondary window is open.
    buttons << choose_btn << calc_btn << reset_btn;
    QObject::connect(choose_btn, &QPushButton::clicked, root, [this] { open_recipe_window(); });
    QObject::connect(calc_btn, &QPushButton::clicked, root, [this] { calculate_total(); });
    QObject::connect(reset_btn, &QPushButton::clicked, root, [this] { reset_values(); });
}

void IngredientApp::create_total_display() {
    auto* grid = new QGridLayout(total_frame);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    total_label = new QLabel(total_frame);
    total_label->setObjectName(QStringLiteral("total_label"));
    grid->addWidget(total_label, 0, 0, Qt::AlignLeft);
    total_entry = display(total_frame, TOTAL_CHARS);
    total_entry->setObjectName(QStringLiteral("total_entry"));
    // display() has already set a width from the default font, which no longer fits once the font
    // changes, so the width is set again after this line.
    total_entry->setFont(QFont(QStringLiteral("Arial"), 12));
    set_width_in_chars(total_entry, TOTAL_CHARS); // in the display's own font
    total_var.bind(total_entry);
    total_label->setBuddy(total_entry);
    grid->addWidget(total_entry, 0, 1);
}

void IngredientApp::create_rescale_section() {
    auto* grid = new QGridLayout(rescale_frame);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(0);
    newtotal_label = new QLabel(rescale_frame);
    newtotal_label->setObjectName(QStringLiteral("newtotal_label"));
    grid->addWidget(newtotal_label, 0, 0, Qt::AlignHCenter);
    newtotal_entry = display(rescale_frame, AMOUNT_CHARS);
    newtotal_entry->setObjectName(QStringLiteral("newtotal_entry"));
    newtotal_var.bind(newtotal_entry);
    newtotal_label->setBuddy(newtotal_entry);
    grid->addWidget(newtotal_entry, 0, 1);
    // The grid has no horizontal spacing, so the button sits in a wrapper whose margins give it 5
    // px on each side.
    auto* padded = new QWidget(rescale_frame);
    auto* padding = new QHBoxLayout(padded);
    padding->setContentsMargins(5, 0, 5, 0);
    rescale_btn = new QPushButton(padded);
    rescale_btn->setObjectName(QStringLiteral("rescale_btn"));
    padding->addWidget(rescale_btn);
    grid->addWidget(padded, 0, 2);

    buttons << rescale_btn;
    QObject::connect(rescale_btn, &QPushButton::clicked, root,
                     [this] { open_multiplication_window(); });
}

// Tab walks the worksheet's fields from top to bottom (the sheet's view
// walks them), then the buttons and the two displays below it, in the order
// they are shown.
void IngredientApp::set_tab_order() {
    // Needs every section built, since the members are copied into the chain as they are now. The
    // sheet's view stands for all worksheet fields as a single link.
    std::vector<QWidget*> chain{sheet_view};
    for (QWidget* w : std::initializer_list<QWidget*>{choose_btn, calc_btn, reset_btn, total_entry,
                                                      newtotal_entry, rescale_btn, language_menu,
                                                      mail_btn, pdf_btn, print_btn, close_btn})
        chain.push_back(w);
    // Each call places the second widget right after the first, so the pairs must go from front to
    // back. The 12 widgets take 11 calls, from sheet_view with choose_btn to print_btn with
    // close_btn.
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

} // namespace panuvo
