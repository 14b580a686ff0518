/*
 * Shows the main window for the length of a benchmark: the constructor builds the app on a bare
 * widget and waits for its paint, the destructor takes both down.
 */
#include "bench/app_on_screen.h"

#include "bench/paint_wait.h"

#include <QCoreApplication>

namespace panuvo::bench {

AppOnScreen::AppOnScreen(const ReferenceData& data) : root_(new QWidget) {
    root_->setObjectName(QStringLiteral("main_window"));
    const PaintCounter counter(root_);
    app_ = std::make_unique<IngredientApp>(root_, AppServices{data, dialogs_, desktop_, 0});
    painted_ = app_->started() && wait_until_painted(counter);
}

AppOnScreen::~AppOnScreen() {
    // The widget may already be gone; the QPointer is then null and this does nothing.
    delete root_.data();
    app_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace panuvo::bench
