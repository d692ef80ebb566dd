#pragma once

#include <QString>

class QWidget;

namespace ui {

// A modal message with an OK button only and the application title as caption. Its text can
// be selected with the mouse or, after Tab, with the keyboard, and copied. A text too long
// for the screen (a command line of many kilobytes) is shown in a scrolling view instead, so
// the box and its OK button stay on the screen.
void showMessageBox(QWidget* parent, const QString& text);

} // namespace ui
