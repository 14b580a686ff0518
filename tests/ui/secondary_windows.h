#pragma once

#include "ui/ingredient_app.h"

#include <QWidget>
#include <array>
#include <functional>

namespace panuvo::testing {

// Opens one of the two secondary windows on `app` and hands back the window
// it opened: for tests that check both windows alike.
inline std::array<std::function<QWidget*()>, 2> secondary_window_openers(IngredientApp& app) {
    return {[&app]() -> QWidget* {
                app.open_recipe_window();
                return app.recipe_window;
            },
            [&app]() -> QWidget* {
                app.open_multiplication_window();
                return app.mult_window;
            }};
}

} // namespace panuvo::testing
