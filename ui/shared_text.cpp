/*
 * Copies one stored string into line edits; bind makes no connection back from typing.
 */
#include "ui/shared_text.h"

#include <QLineEdit>

namespace panuvo {

void SharedText::set(const QString& value) {
    value_ = value;
    emit changed(value_);
}

void SharedText::bind(QLineEdit* field) {
    // Fill now: changed reaches the field only at the next set.
    field->setText(value_);
    connect(this, &SharedText::changed, field, &QLineEdit::setText);
}

} // namespace panuvo
