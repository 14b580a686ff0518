#pragma once

#include "ui/platform/dialogs.h"

namespace panuvo {

// Dialogs as Qt's message boxes and input dialog.
class QtDialogs : public Dialogs {
public:
    void show_error(QWidget* parent, const QString& title, const QString& message) override;
    void show_info(QWidget* parent, const QString& title, const QString& message) override;
    std::optional<QString> ask_text(QWidget* parent, const QString& title,
                                    const QString& prompt) override;
};

} // namespace panuvo
