#pragma once

#include "data/data_file.h"
#include "data/reference_data.h"
#include "data/xml_tree.h"

#include <QByteArray>
#include <QHash>
#include <gtest/gtest.h>

namespace panuvo::testing {

// The tables that the program builds from a catalogue, a conversion table
// and a recipe book with these contents; empty tables, and a test failure,
// when it would refuse them.
inline ReferenceData reference_data_of(const QByteArray& catalogue, const QByteArray& conversions,
                                       const QByteArray& recipes) {
    const QHash<QString, QByteArray> files{
        {INGREDIENTS_FILE, catalogue}, {CONVERSIONS_FILE, conversions}, {RECIPES_FILE, recipes}};
    Result<ReferenceData, StartupFailure> data = build_reference_data(
        [&files](const QString& file) { return parse_xml_document(files.value(file)); });
    if (!data.ok()) {
        ADD_FAILURE() << data.failure().message().toStdString();
        return {};
    }
    return std::move(data).value();
}

} // namespace panuvo::testing
