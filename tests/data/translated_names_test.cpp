/*
 * Checks which name an entry gets in each language: its first usable translation, or else the name
 * passed in.
 */
#include "data/translated_names.h"

#include "texts/language.h"
#include "xml_fixture.h"

using namespace panuvo;
using panuvo::testing::parse_ok;

TEST(TranslatedNames, TakesTheFirstTranslationOfEachLanguageFromTranslationsHolders) {
    // The first three decoys carry lang="FR" in the wrong holder or element. The NL translation
    // loses to the given name, the unknown "xx" is skipped, the empty EN counts as missing, and DE
    // comes from a second holder.
    const XmlDocument entry = parse_ok(R"~(<ingredient name="Boter">
        <other><translation lang="FR">Not this</translation></other>
        <translation lang="FR">Nor this</translation>
        <translations><note lang="FR">Nor this</note><translation lang="NL">Boter?</translation>
          <translation lang="FR">Beurre</translation><translation lang="FR">Second</translation>
          <translation lang="xx">Unknown</translation><translation lang="EN"></translation>
        </translations>
        <translations><translation lang="DE">Butter</translation></translations>
      </ingredient>)~");
    const PerLanguage<QString> names = translated_names(entry, "Boter");
    EXPECT_EQ(names[index_of(Lang::NL)], "Boter");
    EXPECT_EQ(names[index_of(Lang::FR)], "Beurre");
    EXPECT_EQ(names[index_of(Lang::EN)], "Boter");
    EXPECT_EQ(names[index_of(Lang::DE)], "Butter");
    EXPECT_EQ(names[index_of(Lang::ES)], "Boter");
}
