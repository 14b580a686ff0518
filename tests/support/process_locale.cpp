/*
 * Switches the C and Qt locales together and restores both on destruction.
 */
#include "support/process_locale.h"

#include <clocale>

namespace panuvo::testing {

ProcessLocale::ProcessLocale(const char* name) {
    const char* current = std::setlocale(LC_ALL, nullptr);
    // Copied, since a later setlocale may overwrite the returned text.
    saved_ = current ? current : "C";
    active_ = std::setlocale(LC_ALL, name) != nullptr;
    // Drops the encoding: "de_DE.UTF-8" becomes "de_DE".
    if (active_)
        QLocale::setDefault(QLocale(QString::fromLatin1(name).section(u'.', 0, 0)));
}

ProcessLocale::~ProcessLocale() {
    std::setlocale(LC_ALL, saved_.c_str());
    QLocale::setDefault(saved_default_);
}

} // namespace panuvo::testing
