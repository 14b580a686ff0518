/*
 * Keeps at most one of its Qt translators installed in the application, swapping it when the
 * language changes and holding each loaded one for reuse.
 */
#include "ui/toolkit_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace panuvo {

ToolkitTranslation::ToolkitTranslation(QString directory) : directory_(std::move(directory)) {}

ToolkitTranslation::~ToolkitTranslation() {
    if (installed_)
        QCoreApplication::removeTranslator(installed_);
}

void ToolkitTranslation::use(Lang lang) {
    QTranslator* next = translator_of(lang);
    // Also equal when both are null, as from English to a language without a file: no widget gets
    // a needless language change event.
    if (next == installed_)
        return;
    if (installed_)
        QCoreApplication::removeTranslator(installed_);
    installed_ = next;
    if (installed_)
        QCoreApplication::installTranslator(installed_);
}

QTranslator* ToolkitTranslation::translator_of(Lang lang) {
    const int i = index_of(lang);
    if (lang == Lang::EN || tried_[i])
        return loaded_[i].get();
    // Set before loading, so a failed load is not repeated: its slot stays null, which installs
    // nothing.
    tried_[i] = true;
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral("qtbase_") + code_of(lang).toLower(), directory_))
        loaded_[i] = std::move(translator);
    return loaded_[i].get();
}

QString toolkit_translations_dir() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

} // namespace panuvo
