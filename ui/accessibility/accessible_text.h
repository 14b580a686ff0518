#pragma once

#include <QAccessible>

namespace panuvo {

// The text interface of a widget whose text a screen reader reads and
// cannot change: no selection, no caret, one run of plain text.
class AccessibleReadOnlyText : public QAccessibleTextInterface {
public:
    void selection(int index, int* start, int* end) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override;
    int characterCount() const override { return int(read_only_text().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override;

protected:
    virtual QString read_only_text() const = 0;
};

} // namespace panuvo
