#pragma once

#include "ui/platform/desktop.h"
#include "ui/platform/dialogs.h"

#include <QStringList>
#include <deque>
#include <vector>

namespace panuvo::testing {

// Records every box instead of showing it; prompts answer from a queue.
class FakeDialogs : public Dialogs {
public:
    struct Shown {
        QString kind; // "error" or "info"
        QString title;
        QString message;
        bool has_owner;
    };
    void show_error(QWidget* parent, const QString& title, const QString& message) override;
    void show_info(QWidget* parent, const QString& title, const QString& message) override;
    std::optional<QString> ask_text(QWidget* parent, const QString& title,
                                    const QString& prompt) override;

    std::vector<Shown> shown;
    std::deque<std::optional<QString>> answers; // nothing = cancelled
    QStringList prompts;                        // "title|prompt" of each prompt
};

// Records what was handed to the desktop; refuses files and URLs when told
// to.
class FakeDesktop : public Desktop {
public:
    std::optional<HandOverFailure> open_file(const QString& path) override;
    std::optional<HandOverFailure> open_url(const QByteArray& encoded_url) override;

    std::optional<HandOverFailure> refusal;     // of a file, if any
    std::optional<HandOverFailure> url_refusal; // of a URL, if any
    QStringList opened_files;
    std::vector<QByteArray> opened_urls;
};

} // namespace panuvo::testing
