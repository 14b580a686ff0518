// The recipe window: lists the recipe book in the current language and
// loads the first recipe the user selects.
#include "ui/windows/recipe_window.h"

#include "texts/texts.h"
#include "ui/ingredient_app.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace panuvo {

namespace {

constexpr int HEADER_WRAP = 450; // px
constexpr int LIST_LINES = 27;
constexpr int LIST_CHARS = 60;
constexpr int WIDGET_PAD_Y = 10;       // px above and below each widget
constexpr QSize WINDOW_MARGIN(20, 20); // px around the content

// A click selects a line, and so chooses it. From the keyboard the arrows,
// Page Up and Down, Home, End and typed letters only move the highlight, so a
// baker can walk to any recipe; Return or Space chooses the highlighted line.
// A list whose selection followed the highlight would load the second
// recipe at the first arrow key.
class RecipeList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override {
        if (event && event->type() == QEvent::KeyPress) {
            const int key = static_cast<const QKeyEvent*>(event)->key();
            if (key != Qt::Key_Space && key != Qt::Key_Select)
                return QItemSelectionModel::NoUpdate;
        }
        return QListWidget::selectionCommand(index, event);
    }
    // Qt's search by typed letters selects what it finds in a list of single
    // selection, and only moves the highlight in a list without selection.
    void keyboardSearch(const QString& search) override {
        setSelectionMode(NoSelection);
        QListWidget::keyboardSearch(search);
        setSelectionMode(SingleSelection);
    }
    // Return on a line chooses it; passed on, the dialog would also press
    // its default button, Cancel, on an empty list.
    void keyPressEvent(QKeyEvent* event) override {
        QListWidget::keyPressEvent(event);
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            event->accept();
    }
};

QVBoxLayout* column_of(QWidget* content) {
    return static_cast<QVBoxLayout*>(content->layout());
}

} // namespace

RecipeWindow::RecipeWindow(QWidget* owner, Lang lang, const QStringList& names,
                           std::function<void(int)> on_choice, std::function<void()> on_close)
    : SecondaryWindow(owner, QStringLiteral("recipe_window"), text(lang, Key::recipe_window_title),
                      std::move(on_close)),
      on_choice_(std::move(on_choice)) {
    auto* column = new QVBoxLayout(content());
    column->setContentsMargins(0, WIDGET_PAD_Y, 0, WIDGET_PAD_Y);
    column->setSpacing(2 * WIDGET_PAD_Y); // below one widget and above the next
    add_header(text(lang, Key::recipe_header));
    add_list(names, text(lang, Key::recipe_window_title));
    add_cancel(text(lang, Key::cancel));
    fit_list_to_screen();
    fix_size(WINDOW_MARGIN);
}

void RecipeWindow::add_header(const QString& text) {
    auto* header = new QLabel(text, content());
    header->setWordWrap(true);
    header->setAlignment(Qt::AlignCenter);
    // Wrapped at the wrap length, or as wide as the text when shorter; the
    // window's size is taken from the content, so the height must be known.
    const int width =
        std::min(HEADER_WRAP, header->fontMetrics().horizontalAdvance(header->text()) + 1);
    header->setFixedSize(width, header->heightForWidth(width));
    column_of(content())->addWidget(header, 0, Qt::AlignHCenter);
}

void RecipeWindow::add_list(const QStringList& names, const QString& accessible_name) {
    list_ = new RecipeList(content());
    list_->setObjectName(QStringLiteral("recipe_list"));
    list_->setAccessibleName(accessible_name);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->addItems(names);
    const QFontMetrics metrics(list_->font());
    const int frame = 2 * list_->frameWidth();
    list_->setFixedSize(metrics.horizontalAdvance(QLatin1Char('0')) * LIST_CHARS + frame,
                        metrics.height() * LIST_LINES + frame);
    column_of(content())->addWidget(list_, 0, Qt::AlignHCenter);
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> selected = list_->selectedItems();
        if (!selected.isEmpty())
            on_choice_(list_->row(selected.first()));
    });
    // Return on the highlighted line chooses it, as a click does.
    connect(list_, &QListWidget::itemActivated, this,
            [](QListWidgetItem* item) { item->setSelected(true); });
}

void RecipeWindow::add_cancel(const QString& caption) {
    auto* cancel = new QPushButton(caption, content());
    cancel->setObjectName(QStringLiteral("cancel_btn"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    column_of(content())->addWidget(cancel, 0, Qt::AlignHCenter);
}

// On a screen too low for the whole window the list shows as many whole
// lines as there is room for, with a scroll bar that tells there are more,
// and Cancel stays in view below it.
void RecipeWindow::fit_list_to_screen() {
    layout()->activate();
    const int over = content()->sizeHint().height() + WINDOW_MARGIN.height() - room().height();
    if (over <= 0)
        return;
    const int line = list_->fontMetrics().height();
    const int lines = std::max(1, LIST_LINES - (over + line - 1) / line);
    list_->setFixedHeight(line * lines + 2 * list_->frameWidth());
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

QStringList IngredientApp::get_recipe_names() const {
    return data_.RECIPE_NAMES[index_of(language)];
}

void IngredientApp::open_recipe_window() {
    if (raise_if_open(recipe_window))
        return;
    remember_focus(choose_btn);
    disable_ui_elements();
    auto* window = new RecipeWindow(
        root, language, get_recipe_names(),
        [this](int line) {
            load_recipe_at(line);
            on_recipe_window_close();
        },
        [this] { on_recipe_window_close(); });
    recipe_window = window;
    window->present();
}

void IngredientApp::on_recipe_window_close() {
    if (close_secondary(recipe_window)) {
        enable_ui_elements();
        give_focus_back();
    }
}

} // namespace panuvo
