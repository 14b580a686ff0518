#pragma once

#include "data/reference_data.h"
#include "support/temp_dir.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

namespace panuvo::testing {

// A program folder holding a small valid catalogue, conversion table and
// recipe book; each test puts one hostile file in place of one of them.
class HostileFiles : public ::testing::Test {
protected:
    void SetUp() override;
    // Whatever a case did, the process must not have grown to a size that
    // would exhaust a desktop's memory.
    void TearDown() override;

    // Loads the folder and expects it to stop at `file`; returns the failure
    // (an empty one, and a test failure, when the data loaded).
    StartupFailure refused(const QString& file) const;

    TempDir dir;
};

// The largest resident size (MiB) the process may reach while loading hostile
// files. The sanitizer build roughly doubles the memory of the plain one.
inline constexpr long MAX_PEAK_MIB = 1024;

} // namespace panuvo::testing
