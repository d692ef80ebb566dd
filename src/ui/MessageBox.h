#pragma once

#include <QString>

class QWidget;

namespace ui {

// A modal message with an OK button only and the application title as caption.
void showMessageBox(QWidget* parent, const QString& text);

} // namespace ui
