#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace panuvo {

// The modal boxes the program shows. The program uses Qt's own dialogs;
// tests put a recording stand-in in their place.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // `parent` may be null: the start-up failure box has no owner window.
    virtual void show_error(QWidget* parent, const QString& title, const QString& message) = 0;
    virtual void show_info(QWidget* parent, const QString& title, const QString& message) = 0;
    // A one-line prompt; the typed text, or nothing when cancelled.
    virtual std::optional<QString> ask_text(QWidget* parent, const QString& title,
                                            const QString& prompt) = 0;
};

} // namespace panuvo
