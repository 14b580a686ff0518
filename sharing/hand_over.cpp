/*
 * Turns a failed hand-over to the desktop's opener into a sentence in the user's language. Both
 * public functions first single out exit status 3, because its wording depends on whether a file
 * or a mail draft was handed over. Every other failure goes through one shared lookup, which looks
 * at the kind of failure first and at the exit status only when the kind says there is one. The
 * texts sit in a constant table with one entry per language, and nothing here keeps state between
 * calls.
 */
#include "sharing/hand_over.h"

#include "sharing/sharing_texts.h"

namespace panuvo {

namespace {

// xdg-open's exit statuses: 1 a request it does not understand, 2 a file
// that does not exist, 3 no tool or application for it, 4 the opening
// failed, 5 a file that may not be read.
struct HandOverTexts {
    // This text and the next are chosen by the failure's kind alone, whatever exit_status holds.
    const char* not_started;
    const char* crashed;
    const char* refused;      // 1
    const char* no_file;      // 2
    const char* not_opened;   // 4
    const char* not_readable; // 5
    // QString::arg puts the number in place of %1, so each translation has to keep that marker.
    const char* other_status; // %1 the status
    // Used by mail_failure_message only; print_failure_reason takes its text for status 3 from
    // no_application_for.
    const char* no_mail;      // 3, for the mail draft
    // Never a reason by itself: it stands before the reason in every mail message.
    const char* mail_failed;  // the mail box's first sentence
};

// The strings fill the fields by position, and all fields have the same type. Two swapped strings
// would still compile and show the wrong sentence. Neighbouring literals without a comma form one
// string, so a lost comma would shift every later text by one field and leave the last pointer
// null.
constexpr PerLanguage<HandOverTexts> HAND_OVER_TEXTS = per_language<HandOverTexts>(
    HandOverTexts{"Het openingsprogramma van het bureaublad (xdg-open) kon niet worden gestart.",
                  "Het openingsprogramma van het bureaublad (xdg-open) stopte voordat het klaar "
                  "was.",
                  "Het openingsprogramma van het bureaublad (xdg-open) aanvaardde het verzoek "
                  "niet.",
                  "Het te openen bestand bestaat niet.",
                  "Het programma dat het bureaublad koos, kon het niet openen.",
                  "Het te openen bestand mag niet worden gelezen.",
                  "Het openingsprogramma van het bureaublad (xdg-open) eindigde met status %1.",
                  "Er is geen e-mailprogramma gevonden.",
                  "Het e-mailconcept kon niet worden geopend."},
    HandOverTexts{"Le programme d'ouverture du bureau (xdg-open) n'a pas pu être lancé.",
                  "Le programme d'ouverture du bureau (xdg-open) s'est arrêté avant la fin.",
                  "Le programme d'ouverture du bureau (xdg-open) n'a pas accepté la demande.",
                  "Le fichier à ouvrir n'existe pas.",
                  "L'application choisie par le bureau n'a pas pu l'ouvrir.",
                  "Le fichier à ouvrir ne peut pas être lu.",
                  "Le programme d'ouverture du bureau (xdg-open) s'est terminé avec le code %1.",
                  "Aucun programme de messagerie n'a été trouvé.",
                  "Le brouillon du message n'a pas pu être ouvert."},
    HandOverTexts{"The desktop's opener (xdg-open) could not be started.",
                  "The desktop's opener (xdg-open) stopped before it was done.",
                  "The desktop's opener (xdg-open) did not accept the request.",
                  "The file to be opened does not exist.",
                  "The application that the desktop chose could not open it.",
                  "The file to be opened may not be read.",
                  "The desktop's opener (xdg-open) ended with status %1.",
                  "No mail program was found.", "The mail draft could not be opened."},
    HandOverTexts{"Das Öffnungsprogramm der Arbeitsumgebung (xdg-open) konnte nicht gestartet "
                  "werden.",
                  "Das Öffnungsprogramm der Arbeitsumgebung (xdg-open) wurde vorzeitig beendet.",
                  "Das Öffnungsprogramm der Arbeitsumgebung (xdg-open) hat die Anfrage nicht "
                  "angenommen.",
                  "Die zu öffnende Datei existiert nicht.",
                  "Die von der Arbeitsumgebung gewählte Anwendung konnte sie nicht öffnen.",
                  "Die zu öffnende Datei darf nicht gelesen werden.",
                  "Das Öffnungsprogramm der Arbeitsumgebung (xdg-open) endete mit Status %1.",
                  "Es wurde kein E-Mail-Programm gefunden.",
                  "Der E-Mail-Entwurf konnte nicht geöffnet werden."},
    HandOverTexts{"No se pudo iniciar el programa de apertura del escritorio (xdg-open).",
                  "El programa de apertura del escritorio (xdg-open) se detuvo antes de "
                  "terminar.",
                  "El programa de apertura del escritorio (xdg-open) no aceptó la solicitud.",
                  "El archivo que se debe abrir no existe.",
                  "La aplicación elegida por el escritorio no pudo abrirlo.",
                  "El archivo que se debe abrir no se puede leer.",
                  "El programa de apertura del escritorio (xdg-open) terminó con el estado %1.",
                  "No se encontró ningún programa de correo.",
                  "No se pudo abrir el borrador del correo."},
    HandOverTexts{"Impossibile avviare il programma di apertura del desktop (xdg-open).",
                  "Il programma di apertura del desktop (xdg-open) si è fermato prima di finire.",
                  "Il programma di apertura del desktop (xdg-open) non ha accettato la "
                  "richiesta.",
                  "Il file da aprire non esiste.",
                  "L'applicazione scelta dal desktop non è riuscita ad aprirlo.",
                  "Il file da aprire non può essere letto.",
                  "Il programma di apertura del desktop (xdg-open) è terminato con lo stato %1.",
                  "Non è stato trovato alcun programma di posta.",
                  "Impossibile aprire la bozza dell'email."});

// The reason for every failure but a missing application (status 3), whose
// words depend on what was handed over.
QString reason(const HandOverTexts& texts, const HandOverFailure& failure) {
    switch (failure.kind) {
    case HandOverFailure::Kind::not_started:
        return QString::fromUtf8(texts.not_started);
    case HandOverFailure::Kind::crashed:
        return QString::fromUtf8(texts.crashed);
    case HandOverFailure::Kind::exit_status:
        // The only kind that reaches the second switch; the other two have returned by now.
        break;
    }
    switch (failure.exit_status) {
    case 1:
        return QString::fromUtf8(texts.refused);
    case 2:
        return QString::fromUtf8(texts.no_file);
    case 4:
        return QString::fromUtf8(texts.not_opened);
    case 5:
        return QString::fromUtf8(texts.not_readable);
    // Status 3 has no case of its own because both callers handle it before they call. Any other
    // unlisted status lands here: 127 gives "ended with status 127." in English.
    default:
        return QString::fromUtf8(texts.other_status).arg(failure.exit_status);
    }
}

// The kind has to match too: a 3 in exit_status means nothing when the opener crashed or never
// started.
bool no_application(const HandOverFailure& failure) {
    return failure.kind == HandOverFailure::Kind::exit_status && failure.exit_status == 3;
}

} // namespace

// The path matters only for status 3, where it goes to no_application_for; the other reasons do
// not name the file.
QString print_failure_reason(Lang lang, const HandOverFailure& failure, const QString& path) {
    if (no_application(failure))
        return no_application_for(lang, path);
    return reason(HAND_OVER_TEXTS[index_of(lang)], failure);
}

// Puts two sentences on one line. In English, status 4 gives "The mail draft could not be opened.
// The application that the desktop chose could not open it."
QString mail_failure_message(Lang lang, const HandOverFailure& failure) {
    const HandOverTexts& texts = HAND_OVER_TEXTS[index_of(lang)];
    // Status 3 is sorted out before reason() is called, which would otherwise report it as a bare
    // number instead of saying that no mail program was found.
    const QString why =
        no_application(failure) ? QString::fromUtf8(texts.no_mail) : reason(texts, failure);
    return QString::fromUtf8(texts.mail_failed) + u' ' + why;
}

} // namespace panuvo
