#pragma once

#include <QAccessibleWidget>
#include <QLineEdit>

namespace panuvo {

// What screen readers see of every line edit of the program, the amount
// fields, the names, the displays and the prompts alike: text, editable or
// read-only, named by its accessible name or its label, whose characters
// they can read, select and, when it takes typing, change.
//
// Qt's own interface reports each character as a text run of length zero,
// from which Orca rebuilds the field's line one character short: "250" is
// heard "25". Here the whole text is one run, in the language of the
// widget's locale, so that a speech engine reads it whole and in the
// interface's voice.
class AccessibleLineEdit : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit AccessibleLineEdit(QLineEdit* edit);

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    void selection(int index, int* start, int* end) const override;
    int selectionCount() const override;
    void addSelection(int start, int end) override;
    void removeSelection(int index) override;
    void setSelection(int index, int start, int end) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int start, int end) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int start, int end) override;
    QString attributes(int offset, int* start, int* end) const override;

    void deleteText(int start, int end) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int start, int end, const QString& text) override;

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
    // What the field shows: its text, or the mask of a password.
    QString shown() const { return edit()->displayText(); }
};

// The one text attribute a screen reader needs of the program's texts:
// their language, "language:fr-FR", from the locale of `widget`.
QString language_attribute(const QWidget* widget);

} // namespace panuvo
