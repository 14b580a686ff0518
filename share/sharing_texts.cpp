/*
 * Joins a translated sentence, a path and a reason with line breaks. The sentence comes from a
 * UTF-8 table of six, so index_of(lang) has to stay below 6.
 */
#include "share/sharing_texts.h"

#include <array>

namespace panuvo {

namespace {

// By Lang: NL, FR, EN, DE, ES, IT.
const std::array<const char*, 6> PDF_SAVE_FAILED{
    "De PDF kon niet worden opgeslagen:", "Le PDF n'a pas pu être enregistré :",
    "The PDF could not be saved:",        "Das PDF konnte nicht gespeichert werden:",
    "No se pudo guardar el PDF:",         "Impossibile salvare il PDF:"};

} // namespace

QString pdf_save_failed(Lang lang, const QString& path, const QString& reason) {
    return QString::fromUtf8(PDF_SAVE_FAILED[index_of(lang)]) + u'\n' + path + u'\n' + reason;
}

} // namespace panuvo
