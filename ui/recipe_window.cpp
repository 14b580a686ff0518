// The recipe window: lists the recipe book in the current language and
// loads the first recipe the user selects.
#include "ui/ingredient_app.h"

#include "ui/secondary_window.h"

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
};

QListWidget* recipe_list(QWidget* parent, const QStringList& names) {
    auto* list = new RecipeList(parent);
    list->setObjectName(QStringLiteral("recipe_list"));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->addItems(names);
    const QFontMetrics metrics(list->font());
    const int frame = 2 * list->frameWidth();
    list->setFixedSize(metrics.horizontalAdvance(QLatin1Char('0')) * LIST_CHARS + frame,
                       metrics.height() * LIST_LINES + frame);
    return list;
}

} // namespace

QStringList IngredientApp::get_recipe_names() const {
    return data_.RECIPE_NAMES[index_of(language)];
}

void IngredientApp::open_recipe_window() {
    if (raise_if_open(recipe_window))
        return;
    remember_focus(choose_btn);
    disable_ui_elements();
    auto* window = new SecondaryWindow(root, QStringLiteral("recipe_window"),
                                       text_of(Key::recipe_window_title),
                                       [this] { on_recipe_window_close(); });
    recipe_window = window;
    QWidget* content = window->content();
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20); // 10 px below one widget and 10 px above the next

    auto* header = new QLabel(text_of(Key::recipe_header), content);
    header->setWordWrap(true);
    header->setAlignment(Qt::AlignCenter);
    // Wrapped at the wrap length, or as wide as the text when shorter; the
    // window's size is taken from the content, so the height must be known.
    const int width =
        std::min(HEADER_WRAP, header->fontMetrics().horizontalAdvance(header->text()) + 1);
    header->setFixedSize(width, header->heightForWidth(width));
    column->addSpacing(10);
    column->addWidget(header, 0, Qt::AlignHCenter);
    QListWidget* list = recipe_list(content, get_recipe_names());
    list->setAccessibleName(text_of(Key::recipe_window_title));
    column->addWidget(list, 0, Qt::AlignHCenter);
    QObject::connect(list, &QListWidget::itemSelectionChanged, window, [this, list] {
        const QList<QListWidgetItem*> selected = list->selectedItems();
        if (selected.isEmpty())
            return;
        load_recipe(selected.first()->text());
        on_recipe_window_close();
    });
    // Return on the highlighted line chooses it, as a click does.
    QObject::connect(list, &QListWidget::itemActivated, window,
                     [](QListWidgetItem* item) { item->setSelected(true); });
    auto* cancel = new QPushButton(text_of(Key::cancel), content);
    cancel->setObjectName(QStringLiteral("cancel_btn"));
    cancel->setAutoDefault(true); // Return presses it when it has the focus
    QObject::connect(cancel, &QPushButton::clicked, window, [this] { on_recipe_window_close(); });
    column->addWidget(cancel, 0, Qt::AlignHCenter);
    column->addSpacing(10);

    fix_window_size(window, content, QSize(20, 20));
    window->present();
}

void IngredientApp::on_recipe_window_close() {
    if (close_secondary(recipe_window)) {
        enable_ui_elements();
        give_focus_back();
    }
}

} // namespace panuvo
