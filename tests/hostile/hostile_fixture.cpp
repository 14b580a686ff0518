/*
 * Writes a small valid set of three data files before a test and checks that it loads, so that a
 * later refusal points to the file the test replaced. refused() then loads the same folder again
 * and checks which file the failure names, and the tear-down bounds the peak memory of the
 * process.
 */
#include "hostile_fixture.h"

#include <sys/resource.h>

namespace panuvo::testing {

namespace {

const QByteArray CATALOGUE = R"~(<c><ingredient name="Bloem (g)"><translations>
  <translation lang="FR">Farine (g)</translation><translation lang="EN">Flour (g)</translation>
  <translation lang="DE">Mehl (g)</translation><translation lang="ES">Harina (g)</translation>
  <translation lang="IT">Farina (g)</translation></translations></ingredient></c>)~";
const QByteArray CONVERSIONS = R"~(<t><ingredient name="Bloem"><conversion factor="1"/>
  </ingredient></t>)~";
const QByteArray RECIPES = R"~(<b><recipe name="Brood"><translations>
  <translation lang="EN">Bread</translation></translations>
  <ingredients><ingredient name="Bloem (g)" amount="500"/></ingredients></recipe></b>)~";

long peak_resident_mib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024; // ru_maxrss is in KiB on Linux
}

} // namespace

void HostileFiles::SetUp() {
    dir.write("Panuvo1.xml", CATALOGUE);
    dir.write("Panuvo3.xml", CONVERSIONS);
    dir.write("Panuvo2.xml", RECIPES);
    ASSERT_TRUE(load_reference_data(dir.path()).ok());
}

void HostileFiles::TearDown() {
    // The peak is a high-water mark of the whole process and never falls, so once one test goes
    // past the bound, later tests in the same process fail here too.
    EXPECT_LT(peak_resident_mib(), MAX_PEAK_MIB);
}

StartupFailure HostileFiles::refused(const QString& file) const {
    auto result = load_reference_data(dir.path());
    if (result.ok()) {
        ADD_FAILURE() << "the data loaded";
        return {};
    }
    StartupFailure failure = result.failure();
    EXPECT_EQ(failure.file, file);
    EXPECT_TRUE(failure.message().startsWith("Error loading " + file + ": "))
        << failure.message().toStdString();
    return failure;
}

} // namespace panuvo::testing
