#pragma once

#include "texts/language.h"

#include <QString>

namespace panuvo {

// Keys of the message catalogue, in catalogue order. Being an enum, a lookup
// of a key that does not exist cannot be written.
enum class Key {
    title,
    calculate,
    reset,
    close,
    cancel,
    total,
    newtotal,
    rescale,
    error_title,
    error_value,
    error_zero,
    error_combination,
    error_multiply_divide,
    pdf_prompt,
    pdf_saved,
    print_prompt,
    print_error,
    multiplication_window_title,
    multiplication_label,
    value_label,
    multiply_by,
    divide_by,
    enter_button,
    recipe_label,
    choose_button,
    recipe_window_title,
    recipe_header,
    language_label,
    xml_error,
    pdf_unshown,
};

inline constexpr int KEY_COUNT = static_cast<int>(Key::pdf_unshown) + 1;

// The text of `key` in `lang`. Always succeeds.
QString text(Lang lang, Key key);

// The xml_error text of `lang` with {file} and {error} filled in.
QString xml_error(Lang lang, const QString& file, const QString& error);

} // namespace panuvo
