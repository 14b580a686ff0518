#include "data/xml_values.h"

namespace panuvo {

namespace {

// Longer values and texts are names, translations and amounts of their own.
constexpr std::size_t SHARED_TEXT_BYTES = 16;
// Tags of a few short attributes, such as <translation lang="FR">, share
// their whole list.
constexpr int SHARED_LIST_ATTRIBUTES = 2;

QString written_name(std::string_view reported) {
    const std::size_t local = reported.find(XML_NAME_PARTS);
    if (local == std::string_view::npos)
        return QString::fromUtf8(reported);
    const std::string_view rest = reported.substr(local + 1);
    const std::size_t prefix = rest.find(XML_NAME_PARTS);
    if (prefix == std::string_view::npos)
        return QString::fromUtf8(rest);
    return QString::fromUtf8(rest.substr(prefix + 1)) + u':' +
           QString::fromUtf8(rest.substr(0, prefix));
}

} // namespace

QString XmlValues::name(const char* reported) {
    return names_(reported, [&] { return written_name(reported); });
}

QString XmlValues::text(std::string_view text) {
    if (text.size() > SHARED_TEXT_BYTES)
        return QString::fromUtf8(text);
    return texts_(text, [&] { return QString::fromUtf8(text); });
}

XmlAttributes XmlValues::attributes(const char** reported, int count) {
    if (count > SHARED_LIST_ATTRIBUTES)
        return new_attributes(reported, count);
    // Names and values cannot hold a NUL, so it parts them.
    list_text_.clear();
    for (const char** at = reported; *at; ++at) {
        const std::string_view part = *at;
        if (part.size() > SHARED_TEXT_BYTES)
            return new_attributes(reported, count);
        list_text_.append(part).push_back('\0');
    }
    return attribute_lists_(list_text_, [&] { return new_attributes(reported, count); });
}

XmlAttributes XmlValues::new_attributes(const char** reported, int count) {
    XmlAttributes list;
    list.reserve(count);
    for (; *reported; reported += 2)
        list.emplace_back(name(reported[0]), text(reported[1]));
    return list;
}

} // namespace panuvo
