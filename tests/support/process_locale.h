#pragma once

#include <QLocale>
#include <string>

namespace panuvo::testing {

// Puts the whole process in another locale for the helper's lifetime: the C
// library's (what strtod, printf and iostreams follow) and Qt's default one
// (what a default-made QLocale follows). The program takes the user's locale
// at start, so the rules that must ignore it are tested under one that
// differs from the bare locale of a test run.
class ProcessLocale {
public:
    // `name` is a C library locale such as "de_DE.UTF-8".
    explicit ProcessLocale(const char* name);
    ~ProcessLocale();
    ProcessLocale(const ProcessLocale&) = delete;
    ProcessLocale& operator=(const ProcessLocale&) = delete;

    // False when the system lacks the locale; scripts/install-deps --tests
    // installs every locale (locales-all).
    bool active() const { return active_; }

private:
    std::string saved_;
    QLocale saved_default_;
    bool active_ = false;
};

} // namespace panuvo::testing
