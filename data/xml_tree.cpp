#include "data/xml_tree.h"

#include "data/xml_encoding.h"
#include "data/xml_parser.h"

namespace panuvo {

namespace {

// QString::fromUtf8 takes a leading U+FEFF for a byte-order mark and drops
// it; in a name or text it is a character like any other.
QString string_of(std::string_view utf8) {
    constexpr std::string_view MARK = "\xEF\xBB\xBF";
    qsizetype marks = 0;
    while (utf8.substr(std::size_t(marks) * MARK.size()).starts_with(MARK))
        ++marks;
    const std::string_view rest = utf8.substr(std::size_t(marks) * MARK.size());
    const QString converted = QString::fromUtf8(rest.data(), qsizetype(rest.size()));
    return marks == 0 ? converted : QString(marks, QChar(0xFEFF)) + converted;
}

} // namespace

QString XmlElement::name() const {
    return storage_ ? string_of(utf8(name_)) : QString();
}

bool XmlElement::is(std::string_view utf8_name) const {
    return storage_ && utf8(name_) == utf8_name;
}

std::optional<std::string_view> XmlElement::attribute_utf8(std::string_view key) const {
    for (std::uint32_t i = 0; i < attribute_count_; ++i) {
        const XmlStorage::Attribute& attribute = storage_->attributes[attributes_at_ + i];
        if (utf8(attribute.name) == key)
            return utf8(attribute.value);
    }
    return std::nullopt;
}

std::optional<QString> XmlElement::attribute(std::string_view key) const {
    const std::optional<std::string_view> value = attribute_utf8(key);
    if (!value)
        return std::nullopt;
    return string_of(*value);
}

QList<std::pair<QString, QString>> XmlElement::attributes() const {
    QList<std::pair<QString, QString>> list;
    list.reserve(attribute_count_);
    for (std::uint32_t i = 0; i < attribute_count_; ++i) {
        const XmlStorage::Attribute& attribute = storage_->attributes[attributes_at_ + i];
        list.emplace_back(string_of(utf8(attribute.name)), string_of(utf8(attribute.value)));
    }
    return list;
}

QString XmlElement::text() const {
    return string_of(text_utf8());
}

std::string_view XmlElement::text_utf8() const {
    return storage_ ? utf8(text_) : std::string_view();
}

std::span<const XmlElement> XmlElement::children() const {
    if (child_count_ == 0)
        return {};
    return std::span(storage_->elements).subspan(children_at_, child_count_);
}

std::vector<const XmlElement*> XmlElement::children_named(std::string_view child_name) const {
    std::vector<const XmlElement*> found;
    for (const XmlElement& child : children())
        if (child.is(child_name))
            found.push_back(&child);
    return found;
}

const XmlElement* XmlElement::child_named(std::string_view child_name) const {
    for (const XmlElement& child : children())
        if (child.is(child_name))
            return &child;
    return nullptr;
}

namespace {

std::string_view view(const QByteArray& bytes) {
    return {bytes.constData(), std::size_t(bytes.size())};
}

// A document decoded from the encoding that decided it, as UTF-8.
Result<XmlDocument> parse_decoded(const Result<QByteArray>& utf8) {
    if (!utf8.ok())
        return ReadError{utf8.error()};
    return parse_utf8_document(view(utf8.value()), DeclaredEncoding::Ignore).document;
}

// The parser reads UTF-8: UTF-32 and UTF-16 are written as UTF-8 first, and
// so is a document whose declaration names another encoding.
XmlParse parse_as_read(const QByteArray& bytes,
                       const std::optional<QStringConverter::Encoding>& unicode) {
    if (!unicode)
        return parse_utf8_document(view(bytes), DeclaredEncoding::Decide);
    return parse_utf8_document(view(utf16_to_utf8(bytes, *unicode)),
                               *unicode == QStringConverter::Utf16LE
                                   ? DeclaredEncoding::WasUtf16LE
                                   : DeclaredEncoding::WasUtf16BE);
}

} // namespace

Result<XmlDocument> parse_xml_document(const QByteArray& bytes) {
    const std::optional<QStringConverter::Encoding> unicode = unicode_encoding(bytes);
    if (unicode == QStringConverter::Utf32LE || unicode == QStringConverter::Utf32BE)
        return parse_decoded(utf32_to_utf8(bytes, *unicode));
    if (unicode)
        if (const std::optional<QString> fault = utf16_fault(bytes, *unicode))
            return ReadError{*fault};
    XmlParse run = parse_as_read(bytes, unicode);
    if (run.other_encoding.isEmpty())
        return std::move(run.document);
    if (run.other_encoding.compare("ISO-8859-1", Qt::CaseInsensitive) == 0)
        return parse_decoded(latin1_to_utf8(bytes));
    // Stateless: a partial character at the end is a fault, not dropped.
    QStringDecoder decoder(run.other_encoding.constData(), QStringConverter::Flag::Stateless);
    if (!decoder.isValid())
        return ReadError{run.unknown_encoding};
    return parse_decoded(transcoded_to_utf8(bytes, decoder));
}

} // namespace panuvo
