/*
 * Builds the texts of the boxes that end a save or a print of a PDF, as sentences and paths joined
 * by line breaks. The sentences about a save that went wrong stand here in tables, one per meaning
 * with a text per language, while the general ones come from text(). For a save, control enters at
 * save_box, which picks confirmation or error; on an error, pdf_save_failed has failure_reason
 * turn the flag, refusal or errno in the WriteFailure into one sentence. Nothing is stored between
 * calls: the tables are constants.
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

// Ends in a colon because pdf_save_failed puts the path on the line right after it.
constexpr Texts PDF_SAVE_FAILED = per_language<const char*>(
    "De PDF kon niet worden opgeslagen:", "Le PDF n'a pas pu être enregistré :",
    "The PDF could not be saved:", "Das PDF konnte nicht gespeichert werden:",
    "No se pudo guardar el PDF:", "Impossibile salvare il PDF:");

constexpr Texts NO_FOLDER = per_language<const char*>(
    "De map bestaat niet.", "Le dossier n'existe pas.", "The folder does not exist.",
    "Der Ordner existiert nicht.", "La carpeta no existe.", "La cartella non esiste.");
// Shared by EACCES and EPERM. A deleted folder also gives EPERM, which is why failure_reason looks
// at folder_deleted before it looks at the error number.
constexpr Texts NO_PERMISSION = per_language<const char*>(
    "U hebt geen toestemming om daar te schrijven.",
    "Vous n'avez pas l'autorisation d'écrire à cet endroit.",
    "You do not have permission to write there.",
    "Sie haben keine Berechtigung, dort zu schreiben.", "No tiene permiso para escribir ahí.",
    "Non hai il permesso di scrivere lì.");
constexpr Texts DISK_FULL = per_language<const char*>(
    "De schijf is vol.", "Le disque est plein.", "The disk is full.", "Der Datenträger ist voll.",
    "El disco está lleno.", "Il disco è pieno.");
// Kept apart from DISK_FULL: EFBIG means that a limit on the size of one file was passed, which
// can happen with plenty of space left, so freeing space would not help.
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

// Names a save leaves alone before writing anything.
constexpr Texts NOT_A_FILE = per_language<const char*>(
    "Die naam hoort bij een apparaat, een pipe of een socket, niet bij een bestand; er is niets "
    "aan veranderd.",
    "Ce nom désigne un périphérique, un tube ou un socket, pas un fichier. Il a été laissé tel "
    "quel.",
    "That name belongs to a device, a pipe or a socket, not to a file; it was left as it is.",
    "Dieser Name gehört zu einem Gerät, einer Pipe oder einem Socket, nicht zu einer Datei; er "
    "wurde nicht verändert.",
    "Ese nombre corresponde a un dispositivo, una tubería o un socket, no a un archivo; se ha "
    "dejado tal cual.",
    "Quel nome appartiene a un dispositivo, una pipe o un socket, non a un file; è stato lasciato "
    "così com'è.");
// Says that the link is untouched because a save through such a link is refused: its missing
// target is not created, and the link itself is not replaced by a file.
constexpr Texts DANGLING_LINK = per_language<const char*>(
    "Die naam is een koppeling naar een bestand dat niet bestaat; de koppeling is niet gewijzigd.",
    "Ce nom est un lien vers un fichier qui n'existe pas. Le lien a été laissé tel quel.",
    "That name is a link to a file that does not exist; the link was left as it is.",
    "Dieser Name ist eine Verknüpfung zu einer Datei, die nicht existiert; die Verknüpfung wurde "
    "nicht verändert.",
    "Ese nombre es un enlace a un archivo que no existe; el enlace se ha dejado tal cual.",
    "Quel nome è un collegamento a un file che non esiste; il collegamento è stato lasciato così "
    "com'è.");
// The text for a link that may_follow_link turns down. For example, user 1000 saves onto a link
// that user 1001 made in a sticky folder owned by root that everyone may write in: the link
// belongs neither to the user nor to the folder's owner.
constexpr Texts FOREIGN_LINK = per_language<const char*>(
    "Die naam is een koppeling die een andere gebruiker in een gedeelde map heeft gezet; ze is "
    "niet gevolgd.",
    "Ce nom est un lien placé par un autre utilisateur dans un dossier partagé. Il n'a pas été "
    "suivi.",
    "That name is a link that another user put in a shared folder; it was not followed.",
    "Dieser Name ist eine Verknüpfung, die ein anderer Benutzer in einen gemeinsamen Ordner "
    "gelegt hat; ihr wurde nicht gefolgt.",
    "Ese nombre es un enlace que otro usuario puso en una carpeta compartida; no se ha seguido.",
    "Quel nome è un collegamento messo da un altro utente in una cartella condivisa; non è stato "
    "seguito.");
// Names both causes because ELOOP does not tell them apart: a ring of links and a chain that is
// merely too long exceed the same limit.
constexpr Texts TOO_MANY_LINKS = per_language<const char*>(
    "Die naam loopt via te veel koppelingen, of via koppelingen die in een kring lopen.",
    "Ce nom passe par trop de liens, ou par des liens qui tournent en rond.",
    "That name leads through too many links, or through links that go round in a circle.",
    "Dieser Name führt über zu viele Verknüpfungen oder über Verknüpfungen, die im Kreis laufen.",
    "Ese nombre pasa por demasiados enlaces, o por enlaces que dan vueltas en círculo.",
    "Quel nome passa per troppi collegamenti, o per collegamenti che girano in tondo.");

// What became of a file of that name, the last line of the failure box.
constexpr Texts OLD_FILE_KEPT = per_language<const char*>(
    "Het bestaande bestand is ongewijzigd gebleven.", "L'ancien fichier est resté inchangé.",
    "The existing file was kept unchanged.", "Die vorhandene Datei ist unverändert geblieben.",
    "El archivo existente se ha conservado sin cambios.", "Il file esistente è rimasto invariato.");
// Claims no more than that the old content was not preserved; it does not say what the name holds
// now.
constexpr Texts OLD_FILE_NOT_KEPT =
    per_language<const char*>("Het bestaande bestand kon niet ongewijzigd blijven.",
                              "L'ancien fichier n'a pas pu être conservé tel quel.",
                              "The existing file could not be kept unchanged.",
                              "Die vorhandene Datei konnte nicht unverändert bleiben.",
                              "No se pudo conservar el archivo existente sin cambios.",
                              "Il file esistente non si è potuto conservare invariato.");

constexpr Texts NO_FILE_WRITTEN = per_language<const char*>(
    "Er is geen bestand onder die naam geschreven.", "Aucun fichier n'a été écrit sous ce nom.",
    "No file was written under that name.", "Unter diesem Namen wurde keine Datei geschrieben.",
    "No se ha escrito ningún archivo con ese nombre.",
    "Nessun file è stato scritto con quel nome.");

// The last line of a confirmation whose folder the disk failed to sync.
constexpr Texts SAVED_UNCONFIRMED = per_language<const char*>(
    "Het systeem kon niet bevestigen dat het bestand veilig op de schijf staat.",
    "Le système n'a pas pu confirmer que le fichier est bien enregistré sur le disque.",
    "The system could not confirm that the file is safely on the disk.",
    "Das System konnte nicht bestätigen, dass die Datei sicher auf dem Datenträger liegt.",
    "El sistema no pudo confirmar que el archivo esté guardado en el disco.",
    "Il sistema non ha potuto confermare che il file sia stato scritto sul disco.");

// Every translation must keep the %1, since no_application_for puts the path there with arg(); a
// text without it would lose the path.
constexpr Texts NO_APPLICATION = per_language<const char*>(
    "Er is geen programma gevonden om %1 te openen.",
    "Aucune application n'a été trouvée pour ouvrir %1.", "No application was found to open %1.",
    "Es wurde keine Anwendung gefunden, um %1 zu öffnen.",
    "No se encontró ninguna aplicación para abrir %1.",
    "Non è stata trovata alcuna applicazione per aprire %1.");

// ENOTDIR: a part of the path is a file, so that folder does not exist
// either. EDQUOT: the user's share of the disk is full.
const Texts* reason_texts(int error_number) {
    // Several error numbers may share one sentence. The result points to a table with static
    // storage, so it stays valid after the return.
    switch (error_number) {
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
    case EISDIR:
        return &FOLDER_IN_THE_WAY;
    case EIO:
        return &DISK_ERROR;
    case ELOOP:
        return &TOO_MANY_LINKS;
    // Not an error in itself: nullptr makes failure_reason fall back to the system's own
    // description, as it does for EINVAL, for instance.
    default:
        return nullptr;
    }
}

// Gives the sentence for a name that the save declined by its own rules, or nullptr when there was
// no refusal, so that failure_reason goes on to the error number.
const Texts* refusal_texts(Refusal refusal) {
    // Has no default label, so a compiler that checks switches over enums can report a Refusal
    // added later without a sentence. Until it gets one, such a value ends at the nullptr below.
    switch (refusal) {
    case Refusal::none:
        return nullptr;
    case Refusal::not_a_file:
        return &NOT_A_FILE;
    case Refusal::dangling_link:
        return &DANGLING_LINK;
    case Refusal::foreign_link:
        return &FOREIGN_LINK;
    }
    return nullptr;
}

// Returns a reference, not a pointer as the two functions above do, because the last line of the
// error box is never left out: each value of OldFile has a sentence.
const Texts& old_file_texts(OldFile old_file) {
    switch (old_file) {
    case OldFile::kept:
        return OLD_FILE_KEPT;
    case OldFile::not_kept:
        return OLD_FILE_NOT_KEPT;
    // There was no file to keep, so the sentence speaks of the name instead: nothing was written
    // under it.
    case OldFile::none:
        break;
    }
    return NO_FILE_WRITTEN;
}

// Picks the sentence by the position of the language in the table. The tables hold UTF-8, where an
// "é" takes two bytes, so reading them as Latin-1 would show two wrong characters in its place.
QString line(Lang lang, const Texts& texts) {
    return QString::fromUtf8(texts[index_of(lang)]);
}

} // namespace

// Always gives four parts in this order. In English, ENOSPC with an old file kept, no refusal and
// no deleted folder gives "The PDF could not be saved:", the path, "The disk is full." and "The
// existing file was kept unchanged."
QString pdf_save_failed(Lang lang, const QString& path, const WriteFailure& failure) {
    return line(lang, PDF_SAVE_FAILED) + u'\n' + visible_text(path) + u'\n' +
           failure_reason(lang, failure) + u'\n' + line(lang, old_file_texts(failure.old_file));
}

QString pdf_saved(Lang lang, const QString& path) {
    return text(lang, Key::pdf_saved) + u'\n' + visible_text(path);
}

// A failure that is present does not by itself mean an error box: the file may be saved and only
// its sync unconfirmed. The order of the tests matters for that reason.
SaveBox save_box(Lang lang, const QString& path, const std::optional<WriteFailure>& failure) {
    if (!failure)
        return {false, pdf_saved(lang, path)};
    // Must come before the error case. The PDF is in place here, so pdf_save_failed would wrongly
    // tell the user that it could not be saved; the confirmation gets one more line instead.
    if (failure->saved_unconfirmed)
        return {false, pdf_saved(lang, path) + u'\n' + line(lang, SAVED_UNCONFIRMED)};
    // Reached only with a failure that left the PDF unsaved, so the dereference has a value.
    return {true, pdf_save_failed(lang, path, *failure)};
}

QString opened_for_printing(const QString& path) {
    return QStringLiteral("PDF opened for printing: ") + visible_text(path);
}

// The reason comes from outside this function, so it goes through visible_text just as a path
// does.
QString print_failed(Lang lang, const QString& reason) {
    return text(lang, Key::print_error) + u' ' + visible_text(reason);
}

// Goes from the most specific cause to the most general and stops at the first that has a
// sentence: deleted folder, refusal, known error number, description. With folder_deleted set and
// EPERM as the error number, the user reads that the folder no longer exists, not that permission
// is missing.
QString failure_reason(Lang lang, const WriteFailure& failure) {
    if (failure.folder_deleted)
        return line(lang, FOLDER_DELETED);
    // Tested before the error number, so a refused name is explained by the refusal whatever
    // error_number holds.
    if (const Texts* texts = refusal_texts(failure.refusal))
        return line(lang, *texts);
    if (const Texts* texts = reason_texts(failure.error_number))
        return QString::fromUtf8((*texts)[index_of(lang)]);
    // The system's words, which do not follow `lang`.
    return failure.description;
}

// Inserts the path unchanged; print_failed applies visible_text to the whole reason it is given. A
// "%1" within the path stays as it is, since arg() runs once and does not scan what it inserted.
QString no_application_for(Lang lang, const QString& path) {
    return QString::fromUtf8(NO_APPLICATION[index_of(lang)]).arg(path);
}

} // namespace panuvo
