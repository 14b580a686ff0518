#pragma once

#include "texts/language.h"

#include <QString>

namespace panuvo {

// How a hand-over to the desktop's opener (xdg-open) failed, as far as the
// program learnt it in the time it waited.
struct HandOverFailure {
    enum class Kind {
        not_started, // no opener, or it could not be run
        crashed,     // it ended by a signal
        exit_status, // it ended with a status other than 0
    };
    Kind kind = Kind::exit_status;
    int exit_status = 0;

    friend bool operator==(const HandOverFailure&, const HandOverFailure&) = default;
};

// Why a PDF could not be handed over for printing, in `lang`: the box puts
// it after `print_error`. When the desktop has no application for it, the
// reason names the file, which the baker may still open by hand.
QString print_failure_reason(Lang lang, const HandOverFailure& failure, const QString& path);

// The text of the error box when the mail draft could not be handed over,
// in `lang`: the same kind of reason as for printing.
QString mail_failure_message(Lang lang, const HandOverFailure& failure);

} // namespace panuvo
