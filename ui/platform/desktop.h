#pragma once

#include "sharing/hand_over.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace panuvo {

// Hand-overs to the desktop: its default application for a file and its
// default handler for a URL. Each tells nothing when the desktop took what
// it was given, else how the hand-over failed.
class Desktop {
public:
    virtual ~Desktop() = default;
    virtual std::optional<HandOverFailure> open_file(const QString& path) = 0;
    // The URL as its exact encoded bytes.
    virtual std::optional<HandOverFailure> open_url(const QByteArray& encoded_url) = 0;
};

} // namespace panuvo
