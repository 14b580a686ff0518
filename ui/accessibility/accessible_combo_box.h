#pragma once

#include "ui/accessibility/accessible_text.h"
#include "ui/accessibility/accessible_widgets.h"

#include <QAccessibleWidget>

namespace panuvo {

// What screen readers see of a LabelledComboBox: a combo box named by its
// label, whose value is the entry it shows, as its text and as the selected
// line of its one child, the list of its entries.
class AccessibleComboBox : public QAccessibleWidget, public AccessibleReadOnlyText {
public:
    explicit AccessibleComboBox(LabelledComboBox* box);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString& action) const override;

    QString text(int start, int end) const override {
        return AccessibleReadOnlyText::text(start, end);
    }

protected:
    QString read_only_text() const override { return box()->currentText(); }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

} // namespace panuvo
