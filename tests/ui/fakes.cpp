/*
 * Stands in for the dialogs and the desktop: each call is written down and answered at once from
 * what the test has set, so nothing waits for a user. Tests fill the answers and refusals before
 * they act and read the records afterwards.
 */
#include "fakes.h"

namespace panuvo::testing {

void FakeDialogs::show_error(QWidget* parent, const QString& title, const QString& message) {
    // Only whether there was an owner is kept, so the record outlives the window.
    shown.push_back({QStringLiteral("error"), title, message, parent != nullptr});
}

void FakeDialogs::show_info(QWidget* parent, const QString& title, const QString& message) {
    shown.push_back({QStringLiteral("info"), title, message, parent != nullptr});
}

std::optional<QString> FakeDialogs::ask_text(QWidget*, const QString& title,
                                             const QString& prompt) {
    prompts << title + u'|' + prompt;
    // An unprepared prompt counts as cancelled.
    if (answers.empty())
        return std::nullopt;
    // Both values are taken before pop_front destroys the entry. An empty typed text stays
    // distinct from a cancel.
    const bool cancelled = !answers.front().has_value();
    const QString typed = answers.front().value_or(QString());
    answers.pop_front();
    if (cancelled)
        return std::nullopt;
    return typed;
}

std::optional<HandOverFailure> FakeDesktop::open_file(const QString& path) {
    opened_files << path;
    // The path is recorded even when refused, and the refusal holds for later calls until the test
    // clears it.
    return refusal;
}

std::optional<HandOverFailure> FakeDesktop::open_url(const QByteArray& encoded_url) {
    opened_urls.push_back(encoded_url);
    return url_refusal;
}

} // namespace panuvo::testing
