#pragma once

#include "bench/quiet_services.h"
#include "data/reference_data.h"
#include "ui/ingredient_app.h"

#include <QPointer>
#include <QWidget>
#include <memory>

namespace panuvo::bench {

// The program's main window on `data`, built as the entry builds it but
// with the start-up notices at 0 ms and boxes that are never shown.
class AppOnScreen {
public:
    // Builds the window and returns once it is painted; check painted().
    explicit AppOnScreen(const ReferenceData& data);
    ~AppOnScreen();
    AppOnScreen(const AppOnScreen&) = delete;
    AppOnScreen& operator=(const AppOnScreen&) = delete;

    bool painted() const { return painted_; }
    IngredientApp& app() { return *app_; }

private:
    QuietDialogs dialogs_;
    QuietDesktop desktop_;
    QPointer<QWidget> root_;
    std::unique_ptr<IngredientApp> app_;
    bool painted_ = false;
};

} // namespace panuvo::bench
