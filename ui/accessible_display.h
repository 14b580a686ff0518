#pragma once

#include "ui/accessible_text.h"
#include "ui/accessible_widgets.h"

#include <QAccessibleWidget>

namespace panuvo {

// What screen readers see of a ReadOnlyDisplay: text, read-only and not
// editable, named by its label, whose characters they can read and select.
class AccessibleDisplay : public QAccessibleWidget, public AccessibleReadOnlyText {
public:
    explicit AccessibleDisplay(ReadOnlyDisplay* display);

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // The display's text can be selected, and the caret moves in it.
    void selection(int index, int* start, int* end) const override;
    int selectionCount() const override;
    void addSelection(int start, int end) override;
    void removeSelection(int index) override;
    void setSelection(int index, int start, int end) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int start, int end) const override {
        return AccessibleReadOnlyText::text(start, end);
    }
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int start, int end) override;

protected:
    QString read_only_text() const override { return display()->text(); }

private:
    ReadOnlyDisplay* display() const { return static_cast<ReadOnlyDisplay*>(widget()); }
};

} // namespace panuvo
