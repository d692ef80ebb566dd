/*
 * Keeps a table from class name to accessibility role. On first use it installs one factory that
 * gives any widget of a listed class a plain widget interface in that class's role.
 */
#include "ui/access/WindowAccessibility.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QMetaObject>
#include <QWidget>

#include <mutex>

namespace ui {

namespace {

// Filled on the window's thread, as the factory is asked there too.
QHash<QString, QAccessible::Role>& rolesOfClasses() {
    static QHash<QString, QAccessible::Role> roles;
    return roles;
}

QAccessibleInterface* interfaceOf(const QString& className, QObject* object) {
    const auto role = rolesOfClasses().constFind(className);
    // Non-widgets are left to Qt, since QAccessibleWidget needs a widget.
    if (role == rolesOfClasses().constEnd() || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), *role);
}

} // namespace

void readClassAs(const QMetaObject& type, QAccessible::Role role) {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(interfaceOf); });
    // A later call for the same class replaces its earlier role.
    rolesOfClasses().insert(QLatin1String(type.className()), role);
}

} // namespace ui
