#pragma once

#include "data/xml_tree.h"

#include "support/qt_printers.h"
#include <gtest/gtest.h>

namespace panuvo::testing {

// The root element of an inline document that the test expects to parse.
inline XmlDocument parse_ok(const char* xml) {
    Result<XmlDocument> root = parse_xml_document(QByteArray(xml));
    if (!root.ok())
        ADD_FAILURE() << root.error().toStdString();
    return root.ok() ? std::move(root).value() : XmlDocument{};
}

// Checks that `xml` is refused with exactly `message` (UTF-8), place included.
inline void expect_refused(const QByteArray& xml, const char* message) {
    const Result<XmlDocument> root = parse_xml_document(xml);
    ASSERT_FALSE(root.ok());
    EXPECT_EQ(root.error(), QString::fromUtf8(message));
}

} // namespace panuvo::testing
