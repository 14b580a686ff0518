#pragma once

#include "ui/desktop.h"

namespace panuvo {

// Desktop hand-overs through QDesktopServices (xdg-open on Linux).
class QtDesktop : public Desktop {
public:
    std::optional<QString> open_file(const QString& path) override;
    void open_url(const QByteArray& encoded_url) override;
};

} // namespace panuvo
