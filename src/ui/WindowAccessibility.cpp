/*
 * Installs, once per process, an accessibility factory that gives each MainForm object a plain
 * widget interface with the Window role.
 */
#include "ui/WindowAccessibility.h"

#include "ui/MainForm.h"

#include <QAccessibleWidget>

#include <mutex>

namespace ui {

namespace {

QAccessibleInterface* mainFormInterface(const QString& className, QObject* object) {
    // Returning null leaves the object to Qt's other factories and defaults.
    if (className != QLatin1String(MainForm::staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

} // namespace

void readMainFormAsWindow() {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(mainFormInterface); });
}

} // namespace ui
