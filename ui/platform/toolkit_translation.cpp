/*
 * Swaps one application-wide translator for another: use() gets the language's translator from
 * translator_of(), which loads a catalogue at first need and keeps the result. loaded_ owns the
 * translators; installed_ only points at one of them, or is null while Qt's English shows.
 */
#include "ui/platform/toolkit_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <algorithm>

namespace panuvo {

ToolkitTranslation::ToolkitTranslation(QString directory) : directory_(std::move(directory)) {}

ToolkitTranslation::~ToolkitTranslation() {
    if (installed_)
        QCoreApplication::removeTranslator(installed_);
}

void ToolkitTranslation::use(Lang lang) {
    QTranslator* next = translator_of(lang);
    if (next == installed_)
        return;
    // Qt searches all installed translators, so the old one, left in, would still answer for texts
    // the new one lacks.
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
    // Set before loading, so a failed search is not repeated: later calls return the null slot.
    tried_[i] = true;
    auto translator = std::make_unique<QTranslator>();
    if (load_toolkit_catalogue(*translator, code_of(lang).toLower(), directory_))
        loaded_[i] = std::move(translator);
    return loaded_[i].get();
}

QString toolkit_translations_dir() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

QStringList toolkit_catalogues(const QString& code) {
    const QString prefix = QStringLiteral("qtbase_");
    // QLocale completes a bare language with its likeliest region (CLDR).
    const QString regional = QLocale(code).name();
    QStringList names{prefix + code};
    // For "pt", regional is "pt_BR" and is added; an unrecognised code gives "C", which fails the
    // prefix test.
    if (regional != code && regional.startsWith(code + u'_'))
        names << prefix + regional;
    return names;
}

bool load_toolkit_catalogue(QTranslator& translator, const QString& code,
                            const QString& directory) {
    const QStringList names = toolkit_catalogues(code);
    return std::any_of(names.begin(), names.end(),
                       [&](const QString& name) { return translator.load(name, directory); });
}

} // namespace panuvo
