/*
 * Words the outcome of saving and printing a PDF in the user's language. A WriteFailure goes
 * through failure_reason, which turns its error number into a fixed sentence or falls back to the
 * description it carries; pdf_save_failed then sets that reason between the path and a line on the
 * old file. The sentences are UTF-8 tables with one entry per language, picked by index_of(lang),
 * so the order of the entries in each table must match Lang.
 */
#include "sharing/sharing_texts.h"

#include "data/message_text.h"
#include "texts/texts.h"

#include <array>
#include <cerrno>
#include <optional>

namespace panuvo {

namespace {

// By Lang: NL, FR, EN, DE, ES, IT.
using Texts = PerLanguage<const char*>;

// The first line of the failure box; it ends in a colon because the path follows on the next line.
constexpr Texts PDF_SAVE_FAILED = per_language<const char*>(
    "De PDF kon niet worden opgeslagen:", "Le PDF n'a pas pu être enregistré :",
    "The PDF could not be saved:", "Das PDF konnte nicht gespeichert werden:",
    "No se pudo guardar el PDF:", "Impossibile salvare il PDF:");

constexpr Texts NO_FOLDER = per_language<const char*>(
    "De map bestaat niet.", "Le dossier n'existe pas.", "The folder does not exist.",
    "Der Ordner existiert nicht.", "La carpeta no existe.", "La cartella non esiste.");
constexpr Texts NO_PERMISSION = per_language<const char*>(
    "U hebt geen toestemming om daar te schrijven.",
    "Vous n'avez pas l'autorisation d'écrire à cet endroit.",
    "You do not have permission to write there.",
    "Sie haben keine Berechtigung, dort zu schreiben.", "No tiene permiso para escribir ahí.",
    "Non hai il permesso di scrivere lì.");
constexpr Texts DISK_FULL = per_language<const char*>(
    "De schijf is vol.", "Le disque est plein.", "The disk is full.", "Der Datenträger ist voll.",
    "El disco está lleno.", "Il disco è pieno.");
// EFBIG can come from a file-size limit as well as from the file system, so the sentence blames
// the place and not the disk's free room.
constexpr Texts FILE_TOO_LARGE =
    per_language<const char*>("Het bestand is te groot om hier te schrijven.",
                              "Le fichier est trop volumineux pour être écrit ici.",
                              "The file is too large to be written here.",
                              "Die Datei ist zu groß, um hier geschrieben zu werden.",
                              "El archivo es demasiado grande para escribirlo aquí.",
                              "Il file è troppo grande per essere scritto qui.");
constexpr Texts READ_ONLY =
    per_language<const char*>("De schijf is alleen-lezen.", "Le disque est en lecture seule.",
                              "The disk is read-only.", "Der Datenträger ist schreibgeschützt.",
                              "El disco es de solo lectura.", "Il disco è di sola lettura.");
// The system gives the same error for a single name and for a whole path that is too long.
constexpr Texts NAME_TOO_LONG = per_language<const char*>(
    "De bestandsnaam is te lang.", "Le nom du fichier est trop long.", "The file name is too long.",
    "Der Dateiname ist zu lang.", "El nombre del archivo es demasiado largo.",
    "Il nome del file è troppo lungo.");
constexpr Texts FOLDER_IN_THE_WAY = per_language<const char*>(
    "Er bestaat al een map met die naam.", "Un dossier de ce nom existe déjà.",
    "A folder of that name already exists.", "Es gibt bereits einen Ordner mit diesem Namen.",
    "Ya existe una carpeta con ese nombre.", "Esiste già una cartella con quel nome.");

// A folder deleted while the program ran: the kernel refuses a new file
// there with EPERM, which would read as a missing permission.
constexpr Texts FOLDER_DELETED = per_language<const char*>(
    "De map bestaat niet meer.", "Le dossier n'existe plus.", "The folder no longer exists.",
    "Der Ordner existiert nicht mehr.", "La carpeta ya no existe.", "La cartella non esiste più.");
constexpr Texts DISK_ERROR = per_language<const char*>(
    "De schijf meldde een fout bij het schrijven.", "Le disque a signalé une erreur d'écriture.",
    "The disk reported an error while writing.",
    "Der Datenträger hat einen Fehler beim Schreiben gemeldet.",
    "El disco informó de un error al escribir.",
    "Il disco ha segnalato un errore durante la scrittura.");

// What became of a file of that name, the last line of the failure box.
constexpr Texts OLD_FILE_KEPT = per_language<const char*>(
    "Het bestaande bestand is ongewijzigd gebleven.", "L'ancien fichier est resté inchangé.",
    "The existing file was kept unchanged.", "Die vorhandene Datei ist unverändert geblieben.",
    "El archivo existente se ha conservado sin cambios.", "Il file esistente è rimasto invariato.");
// Used when writing the old bytes back failed, and also when the new file was already renamed over
// the old one but the folder could not be synced. The wording therefore does not say what the file
// holds now.
constexpr Texts OLD_FILE_NOT_KEPT =
    per_language<const char*>("Het bestaande bestand kon niet ongewijzigd blijven.",
                              "L'ancien fichier n'a pas pu être conservé tel quel.",
                              "The existing file could not be kept unchanged.",
                              "Die vorhandene Datei konnte nicht unverändert bleiben.",
                              "No se pudo conservar el archivo existente sin cambios.",
                              "Il file esistente non si è potuto conservare invariato.");

// Each translation needs its %1, which no_application_for replaces by the path; without it the
// file would go unnamed.
constexpr Texts NO_APPLICATION = per_language<const char*>(
    "Er is geen programma gevonden om %1 te openen.",
    "Aucune application n'a été trouvée pour ouvrir %1.", "No application was found to open %1.",
    "Es wurde keine Anwendung gefunden, um %1 zu öffnen.",
    "No se encontró ninguna aplicación para abrir %1.",
    "Non è stata trovata alcuna applicazione per aprire %1.");

// ENOTDIR: a part of the path is a file, so that folder does not exist
// either. EDQUOT: the user's share of the disk is full.
const Texts* reason_texts(int error_number) {
    switch (error_number) {
    // write_pdf_file takes ENOENT for the file itself as "no old file yet" and goes on, so here
    // the error stands for the folder.
    case ENOENT:
    case ENOTDIR:
        return &NO_FOLDER;
    case EACCES:
    case EPERM:
        return &NO_PERMISSION;
    case ENOSPC:
    case EDQUOT:
        return &DISK_FULL;
    case EFBIG:
        return &FILE_TOO_LARGE;
    case EROFS:
        return &READ_ONLY;
    case ENAMETOOLONG:
        return &NAME_TOO_LONG;
    // write_pdf_file sets this number itself when it finds a folder under the target name, before
    // anything is written.
    case EISDIR:
        return &FOLDER_IN_THE_WAY;
    case EIO:
        return &DISK_ERROR;
    // Includes 0, the number of failures that come from Qt or the PDF library and not from a
    // system call. Null tells failure_reason to use the description.
    default:
        return nullptr;
    }
}

} // namespace

// Three lines, or four when there was an old file. In English, a full disk met while replacing a
// PDF gives "The PDF could not be saved:", the path, "The disk is full." and "The existing file
// was kept unchanged."
QString pdf_save_failed(Lang lang, const QString& path, const WriteFailure& failure) {
    QString message = QString::fromUtf8(PDF_SAVE_FAILED[index_of(lang)]) + u'\n' +
                      visible_text(path) + u'\n' + failure_reason(lang, failure);
    // With OldFile::none there is no earlier file to speak of, and the message ends with the
    // reason.
    if (failure.old_file == OldFile::kept)
        message += u'\n' + QString::fromUtf8(OLD_FILE_KEPT[index_of(lang)]);
    else if (failure.old_file == OldFile::not_kept)
        message += u'\n' + QString::fromUtf8(OLD_FILE_NOT_KEPT[index_of(lang)]);
    return message;
}

QString pdf_saved(Lang lang, const QString& path) {
    return text(lang, Key::pdf_saved) + u'\n' + visible_text(path);
}

// Takes no language: this line is in English whatever the user's language is.
QString opened_for_printing(const QString& path) {
    return QStringLiteral("PDF opened for printing: ") + visible_text(path);
}

// The whole reason passes through visible_text, so a path inside it needs no such step beforehand.
QString print_failed(Lang lang, const QString& reason) {
    return text(lang, Key::print_error) + u' ' + visible_text(reason);
}

QString failure_reason(Lang lang, const WriteFailure& failure) {
    // Tested before the error number, which for a deleted folder would pick a less fitting
    // sentence, such as the one on permissions for EPERM.
    if (failure.folder_deleted)
        return QString::fromUtf8(FOLDER_DELETED[index_of(lang)]);
    if (const Texts* texts = reason_texts(failure.error_number))
        return QString::fromUtf8((*texts)[index_of(lang)]);
    return failure.description;
}

QString no_application_for(Lang lang, const QString& path) {
    // The path goes in as it is, unlike in the other messages here. A single arg call does not
    // look into the text it inserts, so a path that itself contains "%1" stays whole; a further
    // arg call on the result would replace that part.
    return QString::fromUtf8(NO_APPLICATION[index_of(lang)]).arg(path);
}

} // namespace panuvo
