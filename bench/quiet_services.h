#pragma once

#include "ui/desktop.h"
#include "ui/dialogs.h"

namespace panuvo::bench {

// Boxes that are never shown, so a measured operation never waits for a
// user; a prompt is always cancelled.
class QuietDialogs : public Dialogs {
public:
    void show_error(QWidget*, const QString&, const QString&) override {}
    void show_info(QWidget*, const QString&, const QString&) override {}
    std::optional<QString> ask_text(QWidget*, const QString&, const QString&) override {
        return std::nullopt;
    }
};

// A desktop that takes every file and URL without opening anything.
class QuietDesktop : public Desktop {
public:
    std::optional<HandOverFailure> open_file(const QString&) override { return std::nullopt; }
    std::optional<HandOverFailure> open_url(const QByteArray&) override { return std::nullopt; }
};

} // namespace panuvo::bench
