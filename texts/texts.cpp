/*
 * Holds the interface texts in a table built at compile time and hands them out as QStrings. The
 * table is indexed first by Key and then by language, so the position of a row, not the comment
 * above it, decides which key it serves. text() does the lookup and returns the pattern as it
 * stands, with markers such as {characters} still in it. xml_error() starts from such a pattern
 * and fills in its two markers. The table is constant and there is no other shared state, so calls
 * need no order.
 */
#include "texts/texts.h"

#include <array>

namespace panuvo {

namespace {

using Row = PerLanguage<const char*>;

// One key's texts, in the order of LANGUAGES: NL, FR, EN, DE, ES, IT.
constexpr auto row = per_language<const char*>;

// The rows in the order of Key. A braced list would fill a missing row
// with nulls; this one does not compile.
template <class... Rows> constexpr std::array<Row, KEY_COUNT> by_key(const Rows&... rows) {
    // Only the number of rows is checked, not their order. All rows have the same type, so two
    // swapped rows compile and each key then shows the other's text. A new Key therefore needs its
    // row at the same position as its enumerator.
    static_assert(sizeof...(Rows) == KEY_COUNT, "the catalogue needs one row for each Key");
    return {rows...};
}

// clang-format off
constexpr std::array<Row, KEY_COUNT> TEXTS = by_key(
    // title
    row("Ingrediënten Calculator", "Calculateur d'ingrédients", "Ingredient Calculator",
        "Zutatenrechner", "Calculadora de ingredientes", "Calcolatore di ingredienti"),
    // calculate
    row("Bereken totaal", "Calculer le total", "Calculate total",
        "Gesamtgewicht berechnen", "Calcular el total", "Calcola il totale"),
    // reset
    row("Reset", "Réinitialiser", "Reset", "Zurücksetzen", "Restablecer", "Ripristina"),
    // close
    row("Sluiten", "Fermer", "Close", "Schließen", "Cerrar", "Chiudi"),
    // cancel
    row("Annuleren", "Annuler", "Cancel", "Abbrechen", "Cancelar", "Annulla"),
    // total
    row("Totaal gewicht :", "Poids total :", "Total weight :",
        "Gesamtgewicht :", "Peso total :", "Peso totale :"),
    // newtotal
    row("Nieuw totaalgewicht :", "Nouveau poids total :", "New total weight :",
        "Neues Gesamtgewicht :", "Nuevo peso total :", "Nuovo peso totale :"),
    // rescale
    row("Herberekenen", "Recalculer", "Rescale", "Neu berechnen", "Recalcular", "Ricalcola"),
    // error_title
    row("Fout", "Erreur", "Error", "Fehler", "Error", "Errore"),
    // error_value
    row("Voer een geldig positief getal in voor het nieuwe totaalgewicht.",
        "Entrez un nombre positif valide pour le nouveau poids total.",
        "Enter a valid positive number for the new total weight.",
        "Geben Sie eine gültige positive Zahl für das neue Gesamtgewicht ein.",
        "Introduzca un número positivo válido para el nuevo peso total.",
        "Inserisci un numero positivo valido per il nuovo peso totale."),
    // error_zero
    row("Het huidige totaalgewicht is 0. Kan niet herberekenen.",
        "Le poids total actuel est 0. Impossible de recalculer.",
        "The current total weight is 0. Cannot rescale.",
        "Das aktuelle Gesamtgewicht ist 0. Kann nicht neu berechnet werden.",
        "El peso total actual es 0. No se puede recalcular.",
        "Il peso totale attuale è 0. Impossibile ricalcolare."),
    // error_combination
    row("Kan per-stuk berekeningen niet combineren met vermenigvuldigen of delen.",
        "Impossible de combiner les calculs par pièce avec la multiplication ou la division.",
        "Cannot combine per-piece calculations with multiplication or division.",
        "Kann Stückberechnungen nicht mit Multiplikation oder Division kombinieren.",
        "No se pueden combinar cálculos por pieza con multiplicación o división.",
        "Impossibile combinare calcoli per pezzo con moltiplicazione o divisione."),
    // error_multiply_divide
    row("Kan niet zowel vermenigvuldigen als delen gebruiken.",
        "Impossible d'utiliser à la fois la multiplication et la division.",
        "Cannot use both multiply and divide operations.",
        "Kann nicht sowohl Multiplikation als auch Division verwenden.",
        "No se pueden usar operaciones de multiplicación y división juntas.",
        "Impossibile utilizzare sia la moltiplicazione che la divisione."),
    // pdf_prompt
    row("Geef naam voor het PDF-bestand :", "Entrez le nom du fichier PDF :",
        "Enter the PDF file name :", "Geben Sie den Namen der PDF-Datei ein :",
        "Introduzca el nombre del archivo PDF :", "Inserisci il nome del file PDF :"),
    // pdf_saved
    row("PDF opgeslagen als :", "PDF enregistré sous :", "PDF saved as :",
        "PDF gespeichert als :", "PDF guardado como :", "PDF salvato come :"),
    // print_prompt
    row("Voer de titel in van het recept :", "Entrez le titre de la recette :",
        "Enter the recipe title :", "Geben Sie den Titel des Rezepts ein :",
        "Introduzca el título de la receta :", "Inserisci il titolo della ricetta :"),
    // print_error
    row("Kan PDF niet openen voor afdrukken. Controleer de PDF-bestandsassociaties.",
        "Impossible d'ouvrir le PDF pour l'impression. Vérifiez les associations de fichiers PDF.",
        "Cannot open PDF for printing. Check PDF file associations.",
        "PDF kann nicht zum Drucken geöffnet werden. Überprüfen Sie die PDF-Dateizuordnungen.",
        "No se puede abrir el PDF para imprimir. Verifique las asociaciones de archivos PDF.",
        "Impossibile aprire il PDF per la stampa. Controlla le associazioni dei file PDF."),
    // multiplication_window_title
    row("Multiplicatie Berekening", "Calcul de multiplication", "Multiplication Calculation",
        "Multiplikationsberechnung", "Cálculo de multiplicación", "Calcolo di moltiplicazione"),
    // multiplication_label
    row(" x ", " x ", " x ", " x ", " x ", " x "),
    // value_label
    row(" g ", " g ", " g ", " g ", " g ", " g "),
    // multiply_by
    row("Vermenigvuldigen met :", "Multiplier par :", "Multiply by :",
        "Multiplizieren mit :", "Multiplicar por :", "Moltiplicare per :"),
    // divide_by
    row("Delen door :", "Diviser par :", "Divide by :",
        "Dividieren durch :", "Dividir por :", "Dividere per :"),
    // enter_button
    row("Invoeren", "Entrer", "Enter", "Eingeben", "Ingresar", "Inserisci"),
    // recipe_label
    row("Basis deeg recepten :", "Recettes de pâte de base :", "Basic dough recipes :",
        "Grundteigrezepturen :", "Recetas de masa básica :", "Ricette di impasto base :"),
    // choose_button
    row("Kies", "Choisir", "Choose", "Auswählen", "Elegir", "Scegli"),
    // recipe_window_title
    row("Kies een recept", "Choisir une recette", "Choose a recipe",
        "Rezept auswählen", "Elegir una receta", "Scegli una ricetta"),
    // recipe_header
    row("Enkele basis recepten. Klik op een recept om te selecteren !",
        "Quelques recettes de base. Cliquez sur une recette pour sélectionner !",
        "Some basic recipes. Click on a recipe to select !",
        "Einige Grundrezepte. Klicken Sie auf ein Rezept, um es auszuwählen !",
        "Algunas recetas básicas. ¡Haga clic en una receta para seleccionarla !",
        "Alcune ricette base. Clicca su una ricetta per selezionarla !"),
    // language_label
    row("Taalkeuze :", "Choix de langue :", "Language choice :",
        "Sprachauswahl :", "Elección de idioma :", "Scelta della lingua :"),
    // xml_error
    row("Fout bij het laden van {file} : {error}", "Erreur lors du chargement de {file} : {error}",
        "Error loading {file}: {error}", "Fehler beim Laden von {file}: {error}",
        "Error al cargar {file}: {error}", "Errore durante il caricamento di {file}: {error}"),
    // pdf_unshown
    row("De PDF toont � in plaats van tekens die geen lettertype op deze computer kan tekenen: "
        "{characters}",
        "Le PDF affiche � à la place des caractères qu'aucune police de cet ordinateur ne peut "
        "dessiner : {characters}",
        "The PDF shows � in place of characters that no font on this computer can draw: "
        "{characters}",
        "Das PDF zeigt � anstelle der Zeichen, die keine Schrift auf diesem Computer darstellen "
        "kann: {characters}",
        "El PDF muestra � en lugar de los caracteres que ninguna fuente de este ordenador puede "
        "dibujar: {characters}",
        "Il PDF mostra � al posto dei caratteri che nessun font di questo computer può disegnare: "
        "{characters}"));
// clang-format on

} // namespace

// Looks up one text and converts it from UTF-8 into a new QString that the caller owns.
// Placeholders are not filled: Key::pdf_unshown comes back with {characters} in it, and
// Key::xml_error with {file} and {error}, which is why xml_error() exists beside this function.
QString text(Lang lang, Key key) {
    // The row is picked by key, then the entry by language: with Key::reset at 2 and Lang::DE at
    // 3, TEXTS[2][3] is "Zurücksetzen". Neither index is checked at run time, so both arguments
    // must be real enumerators; KEY_COUNT itself would read past the table.
    return QString::fromUtf8(TEXTS[static_cast<int>(key)][index_of(lang)]);
}

// Builds the message by walking the pattern from left to right, copying plain characters and
// putting the arguments in place of the markers. In English, with the file "a.xml" and the error
// "bad", {file} is found at 14 and {error} at 22, which gives "Error loading a.xml: bad". With a
// file named "{error}" the result is "Error loading {error}: bad", because only the pattern is
// searched, not what has been added to the output.
QString xml_error(Lang lang, const QString& file, const QString& error) {
    // Fill both placeholders in one pass, so a file name that happens to
    // contain "{error}" is not filled a second time.
    const QString pattern = text(lang, Key::xml_error);
    QString out;
    // The header has no increment because each branch moves i by what it used up: a whole marker
    // or one character. A branch that left i alone would loop forever.
    for (qsizetype i = 0; i < pattern.size();) {
        // mid() returns fewer characters near the end of the pattern, so the comparison just fails
        // there and needs no bounds check. The two markers differ right after the brace, so it
        // does not matter which is tested first.
        if (pattern.mid(i, 6) == u"{file}") {
            out += file;
            // The length of "{file}", the same as in the mid() above. A smaller step would leave
            // the tail of the marker in the message; a larger one would swallow the text after it.
            i += 6;
        } else if (pattern.mid(i, 7) == u"{error}") {
            out += error;
            // "{error}" is one character longer than "{file}", hence 7 here.
            i += 7;
        } else {
            // Everything else is copied as it is, one UTF-16 unit at a time; a character made of
            // two units arrives whole after two rounds. A misspelt marker in a translation would
            // also end up here and show literally in the message.
            out += pattern[i++];
        }
    }
    // Translations may put the markers in either order. A marker used twice is filled twice, and
    // an argument whose marker is absent from the pattern does not appear.
    return out;
}

} // namespace panuvo
