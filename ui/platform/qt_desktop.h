#pragma once

#include "ui/platform/desktop.h"

#include <chrono>

namespace panuvo {

// How long a hand-over is watched for its outcome. Openers that hand the
// file on and end do so well within it; one that is still running then
// stays with the application it started, which has the file.
inline constexpr std::chrono::milliseconds HAND_OVER_WAIT{3000};

// Hand-overs through the desktop's opener, xdg-open, found on the PATH and
// run without a shell. The program waits for its exit status for at most
// `wait`: a status other than 0 within that time is a failure; an opener
// that ended with 0 or still runs has taken the file or URL. While it waits
// the windows go on painting, and the user's input to them is dropped.
class QtDesktop : public Desktop {
public:
    explicit QtDesktop(std::chrono::milliseconds wait = HAND_OVER_WAIT) : wait_(wait) {}
    std::optional<HandOverFailure> open_file(const QString& path) override;
    std::optional<HandOverFailure> open_url(const QByteArray& encoded_url) override;

private:
    std::optional<HandOverFailure> hand_over(const QString& argument);

    std::chrono::milliseconds wait_;
};

} // namespace panuvo
