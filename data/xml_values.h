#pragma once

#include "data/xml_shared_values.h"

#include <QList>
#include <QString>
#include <string>
#include <string_view>
#include <utility>

namespace panuvo {

// Parts the namespace name, local name and prefix of the names that the XML
// parser reports: a character that no name and no attribute value can hold.
inline constexpr char XML_NAME_PARTS = '\x01';

using XmlAttributes = QList<std::pair<QString, QString>>;

// The XML parser's names, values and texts (UTF-8) as the tree holds them,
// repeated ones shared.
class XmlValues {
public:
    // The name as written, "prefix:local" or "local", from the namespace
    // name, local name and prefix that the parser reports apart.
    QString name(const char* reported);
    QString text(std::string_view text);
    // The attributes of a start tag: `count` pairs of name and value.
    XmlAttributes attributes(const char** reported, int count);

private:
    XmlAttributes new_attributes(const char** reported, int count);

    SharedValues<QString> names_;
    SharedValues<QString> texts_;
    SharedValues<XmlAttributes> attribute_lists_;
    std::string list_text_;
};

} // namespace panuvo
