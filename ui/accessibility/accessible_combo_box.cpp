#include "ui/accessibility/accessible_combo_box.h"

#include <QAbstractItemView>

namespace panuvo {

LabelledComboBox::LabelledComboBox(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::currentIndexChanged, this, [this] { select_current(); });
}

// The list's own choice goes first: Qt closes the list, then takes the entry
// clicked or chosen with Return from the list's current line, which
// selecting the shown entry at once would put back.
void LabelledComboBox::hidePopup() {
    QComboBox::hidePopup();
    QMetaObject::invokeMethod(
        this, [this] { select_current(); }, Qt::QueuedConnection);
}

// The closed list keeps the entry shown selected, where a screen reader
// looks for the value of a combo box named by its label; the list selects
// it anyway each time it opens.
void LabelledComboBox::select_current() {
    view()->selectionModel()->setCurrentIndex(model()->index(currentIndex(), modelColumn()),
                                              QItemSelectionModel::ClearAndSelect);
}

AccessibleComboBox::AccessibleComboBox(LabelledComboBox* box)
    : QAccessibleWidget(box, QAccessible::ComboBox) {}

// The name is the widget's accessible name or its label's text; only without
// either does the entry name the box, so that it is never nameless.
QString AccessibleComboBox::text(QAccessible::Text t) const {
    if (t == QAccessible::Value)
        return box()->currentText();
    const QString text = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && text.isEmpty())
        return box()->currentText();
    return text;
}

QAccessible::State AccessibleComboBox::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = box()->view()->isVisible();
    state.collapsed = !state.expanded;
    state.editable = box()->isEditable();
    return state;
}

void* AccessibleComboBox::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

int AccessibleComboBox::childCount() const {
    return 1;
}

QAccessibleInterface* AccessibleComboBox::child(int index) const {
    return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
}

int AccessibleComboBox::indexOfChild(const QAccessibleInterface* child) const {
    return child && child->object() == box()->view() ? 0 : -1;
}

QStringList AccessibleComboBox::actionNames() const {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void AccessibleComboBox::doAction(const QString& action) {
    if (action == showMenuAction() || action == pressAction())
        box()->showPopup();
    else
        QAccessibleWidget::doAction(action);
}

QStringList AccessibleComboBox::keyBindingsForAction(const QString& action) const {
    if (action == showMenuAction() || action == pressAction())
        return {};
    return QAccessibleWidget::keyBindingsForAction(action);
}

} // namespace panuvo
