#pragma once

#include <QAccessible>

struct QMetaObject;

namespace ui {

// Has assistive technology read every widget of a class in the given role: the main window
// as a window (a frame, to AT-SPI), where Qt reads a top-level QWidget that is no QMainWindow
// or QDialog as a plain client area, and a message as an alert, as it reads QMessageBox.
// Safe to call more than once.
void readClassAs(const QMetaObject& type, QAccessible::Role role);

} // namespace ui
