// Any bytes as the ingredient catalogue.
#include "fuzz_input.h"

#include "data/extra_rows.h"
#include "data/ingredients.h"

#include <QSet>

using namespace panuvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<XmlDocument> root = fuzz::parse(data, size);
    if (!root)
        return 0;
    const Result<NameLists> lists = load_ingredients(*root);
    if (!lists.ok())
        return 0;
    // The worksheet keys one field by each name: the lists stay aligned, and
    // no name repeats within a language or takes an extra row's key.
    for (const QStringList& names : lists.value()) {
        fuzz::require(names.size() == lists.value()[0].size());
        fuzz::require(QSet<QString>(names.begin(), names.end()).size() == names.size());
        for (const QString& name : names)
            fuzz::require(!name.isEmpty() && !is_extra_key(name));
    }
    return 0;
}
