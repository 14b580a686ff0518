#include "ui/accessibility/accessible_widgets.h"

#include "ui/accessibility/accessible_announcement.h"
#include "ui/accessibility/accessible_combo_box.h"
#include "ui/accessibility/accessible_line_edit.h"
#include "ui/startup/auto_close_message_box.h"

#include <QAccessibleWidget>

namespace panuvo {

ReadOnlyDisplay::ReadOnlyDisplay(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
}

namespace {

// A plain widget without an owner is a main window; Qt exposes it as a mere
// client area ("filler" to AT-SPI), which screen readers do not announce as
// a window.
bool is_plain_main_window(QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && widget->metaObject() == &QWidget::staticMetaObject && widget->isWindow() &&
           !widget->parentWidget();
}

// Asked for each class of an object, the most derived first, before Qt's
// own interfaces.
QAccessibleInterface* accessible_widget(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String("QWidget") && is_plain_main_window(object))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (class_name == QLatin1String("QWidget"))
        if (auto* notice = dynamic_cast<NoticeWindow*>(object))
            return new QAccessibleWidget(notice, QAccessible::AlertMessage);
    if (class_name == QLatin1String("QWidget"))
        if (auto* announcement = dynamic_cast<Announcement*>(object))
            return new QAccessibleWidget(announcement, QAccessible::Notification);
    if (class_name == QLatin1String("QLineEdit"))
        if (auto* edit = qobject_cast<QLineEdit*>(object))
            return new AccessibleLineEdit(edit);
    if (class_name == QLatin1String("QComboBox"))
        if (auto* box = dynamic_cast<LabelledComboBox*>(object))
            return new AccessibleComboBox(box);
    return nullptr;
}

} // namespace

void install_accessible_widgets() {
    QAccessible::installFactory(accessible_widget); // Qt keeps each factory once
}

} // namespace panuvo
