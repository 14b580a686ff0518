#pragma once

#include "texts/language.h"
#include "ui/windows/secondary_window.h"

#include <QStringList>
#include <functional>

class QListWidget;

namespace panuvo {

// The recipe window: the recipe book's names in one language, a line for
// each recipe, and Cancel. The first line the user chooses is handed on by
// its place in the list, so that two recipes of the same name each load
// their own.
class RecipeWindow : public SecondaryWindow {
public:
    RecipeWindow(QWidget* owner, Lang lang, const QStringList& names,
                 std::function<void(int line)> on_choice, std::function<void()> on_close);
    QListWidget* list() const { return list_; }

private:
    void add_header(const QString& text);
    void add_list(const QStringList& names, const QString& accessible_name);
    void add_cancel(const QString& caption);
    void fit_list_to_screen();

    std::function<void(int)> on_choice_;
    QListWidget* list_ = nullptr;
};

} // namespace panuvo
