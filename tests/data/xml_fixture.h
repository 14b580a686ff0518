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

} // namespace panuvo::testing
