// Sharing the sheet: as a mail draft, as a saved PDF, and as a temporary
// PDF that the desktop's viewer opens for printing.
#include "ui/ingredient_app.h"

#include "data/extra_rows.h"
#include "sharing/hand_over.h"
#include "sharing/mail_url.h"
#include "sharing/pdf_naming.h"
#include "sharing/pdf_writer.h"
#include "sharing/sharing_texts.h"
#include "sharing/sheet_listing.h"
#include "sharing/unshown_note.h"
#include "sharing/working_folder.h"

namespace panuvo {

SheetTexts IngredientApp::sheet_texts() const {
    SheetTexts sheet;
    sheet.language = language;
    sheet.ingredient_names = get_ingredients();
    const QHash<QString, int>& by_name = entries();
    for (auto it = by_name.cbegin(); it != by_name.cend(); ++it)
        sheet.amount_texts.insert(it.key(), sheet_->text(it.value(), Field::amount));
    for (std::size_t i = 0; i < EXTRA_INGREDIENTS.size(); ++i)
        sheet.extra_names[i] =
            sheet_->text(extraname_entries.value(EXTRA_INGREDIENTS[i]), Field::name);
    sheet.total_display = total_var.get();
    return sheet;
}

// Nothing is shown when the mail program took the draft; a failure is said,
// where it once passed in silence for a draft on its way.
void IngredientApp::send_email() {
    if (refuse_total_too_large())
        return;
    if (const std::optional<HandOverFailure> failure =
            desktop_.open_url(mail_url(language, build_sheet_listing(sheet_texts()))))
        show_error(mail_failure_message(language, *failure));
}

void IngredientApp::generate_pdf() {
    if (refuse_total_too_large())
        return;
    const std::optional<QString> typed =
        dialogs_.ask_text(root, QStringLiteral("PDF"), text_of(Key::pdf_prompt));
    if (!typed || typed->isEmpty())
        return;
    const PdfTarget target = pdf_target(*typed, working_folder());
    const SheetListing listing = build_sheet_listing(sheet_texts());
    const SaveBox box =
        save_box(language, target.path, save_sheet_pdf(target.write_path, target.title, listing));
    if (box.error)
        show_error(box.message);
    else
        dialogs_.show_info(root, QStringLiteral("PDF"),
                           box.message +
                               unshown_note(language, unshown_characters(target.title, listing)));
}

void IngredientApp::print_document() {
    if (refuse_total_too_large())
        return;
    const std::optional<QString> title =
        dialogs_.ask_text(root, QStringLiteral("Print"), text_of(Key::print_prompt));
    if (!title || title->isEmpty())
        return;
    // A new file of its own for each print, left for the viewer: it is
    // never removed.
    const SheetListing listing = build_sheet_listing(sheet_texts());
    const PrintFile file = print_sheet_pdf(temporary_folder(), *title, listing);
    if (file.failure) {
        show_error(pdf_save_failed(language, file.path, *file.failure));
        return;
    }
    if (const std::optional<HandOverFailure> failure = desktop_.open_file(file.path)) {
        show_error(print_failed(language, print_failure_reason(language, *failure, file.path)));
        return;
    }
    dialogs_.show_info(root, QStringLiteral("Print"),
                       opened_for_printing(file.path) +
                           unshown_note(language, unshown_characters(*title, listing)));
}

} // namespace panuvo
