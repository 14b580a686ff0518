#include "worksheet/undo_hint.h"

namespace panuvo {

namespace {

// By Lang: NL, FR, EN, DE, ES, IT. German keyboards label Ctrl "Strg".
constexpr PerLanguage<const char*> UNDO_HINT =
    per_language<const char*>("Ongedaan maken: Ctrl+Z", "Annuler : Ctrl+Z", "Undo: Ctrl+Z",
                              "Rückgängig: Strg+Z", "Deshacer: Ctrl+Z", "Annulla: Ctrl+Z");

} // namespace

QString undo_hint(Lang lang) {
    return QString::fromUtf8(UNDO_HINT[index_of(lang)]);
}

} // namespace panuvo
