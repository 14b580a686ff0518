#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace panuvo {

// Hand-overs to the desktop: its default application for a file and its
// default handler for a URL.
class Desktop {
public:
    virtual ~Desktop() = default;
    // Opens `path` with the default application. Returns nothing when the
    // desktop took the file, else a description of the failure: empty when
    // the desktop does not say why.
    virtual std::optional<QString> open_file(const QString& path) = 0;
    // Opens the URL given as its exact encoded bytes; the outcome is not
    // reported.
    virtual void open_url(const QByteArray& encoded_url) = 0;
};

} // namespace panuvo
