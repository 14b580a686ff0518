// Any bytes as the conversion table, matched against a small fixed catalogue.
#include "fuzz_input.h"

#include "data/conversions.h"
#include "data/ingredients.h"

#include <cmath>

using namespace panuvo;

namespace {

// Built on the first call and kept for the life of the process, so later inputs do not pay for it
// again. The first two ingredients have all five translations; the third has only a French one and
// carries its bracketed letter in capitals in the middle of the name.
const NameMaps& catalogue_maps() {
    static const NameMaps maps = [] {
        const QByteArray catalogue = R"~(<c>
          <ingredient name="Bloem (g)"><translations><translation lang="FR">Farine (g)</translation>
            <translation lang="EN">Flour (g)</translation><translation lang="DE">Mehl (g)</translation>
            <translation lang="ES">Harina (g)</translation><translation lang="IT">Farina (g)</translation>
          </translations></ingredient>
          <ingredient name="Melk (ml)"><translations><translation lang="FR">Lait (ml)</translation>
            <translation lang="EN">Milk (ml)</translation><translation lang="DE">Milch (ml)</translation>
            <translation lang="ES">Leche (ml)</translation><translation lang="IT">Latte (ml)</translation>
          </translations></ingredient>
          <ingredient name="Boter (G) zacht"><translations><translation lang="FR">Beurre mou</translation>
          </translations></ingredient></c>)~";
        const Result<XmlDocument> root = parse_xml_document(catalogue);
        // This check and the next concern the fixed catalogue, not the fuzzed bytes.
        fuzz::require(root.ok());
        const Result<NameLists> lists = load_ingredients(root.value());
        fuzz::require(lists.ok());
        return NameMaps::build(lists.value());
    }();
    return maps;
}

} // namespace

// Input that does not parse or load ends the run early; the checks below apply only to tables that
// were accepted.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const NameMaps& maps = catalogue_maps();
    const std::optional<XmlDocument> root = fuzz::parse(data, size);
    if (!root)
        return 0;
    const Result<Conversions> conversions = load_conversions(*root, maps);
    if (!conversions.ok())
        return 0;
    // Every language gets a factor for each Dutch key, some shared; a factor
    // read from the file is a finite number.
    const ConversionMap& nl = conversions.value()[index_of(Lang::NL)];
    for (const ConversionMap& factors : conversions.value()) {
        // Dutch keys that share a name in another language fall together there: three keys, two
        // with the same French name, leave two French entries. A map may thus be smaller than the
        // Dutch one but not larger.
        fuzz::require(factors.size() <= nl.size());
        for (double factor : factors)
            fuzz::require(std::isfinite(factor));
    }
    return 0;
}
