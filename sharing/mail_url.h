#pragma once

#include "sharing/sheet_listing.h"
#include "texts/language.h"

#include <QByteArray>
#include <QString>

namespace panuvo {

// The mail subject: the language's word for recipe ("recette" in FR).
QString mail_subject(Lang lang);

// The mail body as UTF-8: each listing line and a line feed, one more line
// feed, then the total line with no line feed after it.
QByteArray mail_body(const SheetListing& listing);

// "mailto:?subject=...&body=..." with subject and body percent-encoded over
// their UTF-8 bytes; only ASCII letters, digits and "_.-~/" stay as they are.
// No recipient and no other header fields.
QByteArray mail_url(Lang lang, const SheetListing& listing);

} // namespace panuvo
