#pragma once

#include "ui/sheet_field.h"

#include <QLabel>
#include <functional>

namespace panuvo {

// An ingredient row's label. It fills its cell, whose width the worksheet
// grid sets to the widest name of the language, and asks for no width of its
// own: a new text or a new language then asks for no new layout of the row.
// Its height is the grid's row height, set once. A name is shown as the
// plain text it is, even one that looks like markup.
class RowLabel : public QLabel {
public:
    RowLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
        setTextFormat(Qt::PlainText);
    }
    QSize sizeHint() const override { return {0, minimumHeight()}; }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

// A text field of a worksheet row. Before it takes the focus, by a click, a
// Tab or the program, `before_focus` gives its row the texts it holds, so
// that the field shows, selects and edits its final text, and the rows next
// to it their state, so that the next Tab finds them enabled; it is handed
// the focus's reason.
class RowField : public SheetField {
public:
    RowField(const QString& text, QWidget* parent,
             std::function<void(Qt::FocusReason)> before_focus)
        : SheetField(text, parent), before_focus_(std::move(before_focus)) {}

protected:
    void focusInEvent(QFocusEvent* event) override {
        before_focus_(event->reason());
        SheetField::focusInEvent(event);
    }

private:
    std::function<void(Qt::FocusReason)> before_focus_;
};

} // namespace panuvo
