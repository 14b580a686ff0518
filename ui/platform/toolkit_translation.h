#pragma once

#include "texts/language.h"

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <array>
#include <memory>

namespace panuvo {

// Qt's own captions (the buttons of its boxes and prompts, the line edits'
// context menu) in the program's language, from the translations that Qt
// ships (Debian's qt6-translations-l10n). English is Qt's own language and
// needs none; a translation that is not installed leaves Qt's English, without
// a word.
class ToolkitTranslation {
public:
    // `directory` holds the qtbase_<code>.qm files.
    explicit ToolkitTranslation(QString directory);
    ToolkitTranslation(const ToolkitTranslation&) = delete;
    ToolkitTranslation& operator=(const ToolkitTranslation&) = delete;
    ~ToolkitTranslation();

    // Replaces the installed translation with that of `lang`.
    void use(Lang lang);

private:
    // Read at the first switch to a language, kept for the next ones.
    QTranslator* translator_of(Lang lang);

    QString directory_;
    std::array<std::unique_ptr<QTranslator>, LANGUAGES.size()> loaded_;
    std::array<bool, LANGUAGES.size()> tried_{};
    QTranslator* installed_ = nullptr;
};

// The folder where Qt's own translations are installed.
QString toolkit_translations_dir();

// The names of Qt's catalogues for the language of `code` ("pt"), in the
// order they are tried: the language's own ("qtbase_pt"), then that of the
// region where the language is most spoken ("qtbase_pt_BR"), since Qt ships
// some languages for one region only.
QStringList toolkit_catalogues(const QString& code);

// Loads into `translator` the first of toolkit_catalogues(code) found in
// `directory`; false when there is none.
bool load_toolkit_catalogue(QTranslator& translator, const QString& code, const QString& directory);

} // namespace panuvo
